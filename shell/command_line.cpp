// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "categories/category_check.h"
#include "common/file_name.h"
#include "common/product.h"
#include "common/translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {
constexpr const char* Usage =
    "Usage: wordrop [--help | --version | --check FILE...]\n"
    "Wordrop, a word-guessing game of the hangman kind.\n"
    "\n"
    "  --check FILE...  check word lists (category files) and start no game\n"
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Without an option the game starts. The toolkit's own options, such as\n"
    "-platform NAME and -style NAME, are accepted too. See wordrop(6).\n";

// The options the toolkit reads when it starts, with one dash or two. These
// take the next argument as their value; the first few also take it after an
// equals sign.
constexpr std::array<std::string_view, 16> ToolkitWithValue = {
    "style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "session", "display", "name", "visual"};
constexpr std::array<std::string_view, 3> ToolkitWithEquals = {"style=", "stylesheet=", "qmljsdebugger="};
constexpr std::array<std::string_view, 7> ToolkitFlags = {
    "reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel", "qdebug"};

enum class Toolkit { Not, Flag, WithValue };

Toolkit toolkitOption(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return Toolkit::Not;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const auto listed = [&](const auto& names) {
        return std::ranges::find(names, argument) != names.end();
    };
    const auto withEquals = [&](std::string_view name) { return argument.starts_with(name); };
    if (listed(ToolkitWithValue))
        return Toolkit::WithValue;
    if (listed(ToolkitFlags) || std::ranges::any_of(ToolkitWithEquals, withEquals))
        return Toolkit::Flag;
    return Toolkit::Not;
}

int mistake(const char* what, const char* argument)
{
    std::fprintf(stderr, "wordrop: %s '%s'\n", what, argument);
    std::fputs(Usage, stderr);
    return 2;
}
}

std::optional<int> AnswerCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::puts(qPrintable(productName()));
            return 0;
        }
        if (argument == "--check") {
            // File names are bytes, valid text or not; they are taken as given,
            // before the application may take its own options out of argv.
            QList<QByteArray> files;
            for (int file = i + 1; file < argc; ++file)
                files.append(QByteArray(argv[file]));
            // The checker speaks the player's language; translations need an
            // application, though not a display.
            QCoreApplication application(argc, argv);
            installTranslations(OpenablePath(ProgramFolder()).path());
            return CheckCategoryFiles(files);
        }
        switch (toolkitOption(argument)) {
        case Toolkit::WithValue:
            ++i;
            break;
        case Toolkit::Flag:
            break;
        case Toolkit::Not:
            return mistake(argument.starts_with('-') ? "unknown option" : "unexpected argument", argv[i]);
        }
    }
    return std::nullopt;
}
