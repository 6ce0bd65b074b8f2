// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_texts.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {
using Worded = std::function<QString(qint32)>;

// One n drives both counts, so every count on the line gets the same grammar. For example, n = 2
// gives "2 characters left, 2 tries left" in English.
RoundStatus countersOf(qint32 n)
{
    return {.kind = RoundStatus::Kind::Counters, .charsLeft = n, .triesLeft = n};
}

// Setting secondsLeft makes the countdown kind add a seconds part, as in "…, 2 seconds left".
RoundStatus countdownOf(qint32 n)
{
    return {.kind = RoundStatus::Kind::Countdown, .charsLeft = n, .triesLeft = n, .secondsLeft = n};
}

// The game's catalogue of `language` in effect while it lives; English has none.
struct Catalogue {
    QTranslator translator;
    // Stays true for English, which has nothing to load.
    bool loaded = true;
    explicit Catalogue(const QString& language)
    {
        // English is worded by the source strings themselves, so no translator is installed.
        if (language == u"en")
            return;
        // For "de", this looks for wordrop_de in the translations folder under WORDROP_BUILD_DIR.
        // A failed load leaves loaded false, and the test's QVERIFY then fails.
        loaded = translator.load(QStringLiteral("wordrop_") + language,
                                 qEnvironmentVariable("WORDROP_BUILD_DIR") + QStringLiteral("/translations"));
        QCoreApplication::installTranslator(&translator);
    }
    // Removing the translator on destruction keeps one row's language out of the next row.
    ~Catalogue() { QCoreApplication::removeTranslator(&translator); }
};

// Maps each row's "text" name to a function that words a count. The names must match the data rows
// exactly, or the lookup below fails. The list is built once, on first use.
const QList<std::pair<const char*, Worded>>& texts()
{
    // The status entries wrap RoundTexts::status in lambdas, so that every entry takes a bare
    // count.
    static const QList<std::pair<const char*, Worded>> all = {
        {"characters left", RoundTexts::charsLeft},
        {"tries left", RoundTexts::triesLeft},
        {"words attempted", RoundTexts::wordsAttempted},
        {"correct", RoundTexts::correct},
        {"status line", [](qint32 n) { return RoundTexts::status(countersOf(n)); }},
        {"status line with seconds", [](qint32 n) { return RoundTexts::status(countdownOf(n)); }},
    };
    return all;
}
}

class TestPlurals : public QObject {
    Q_OBJECT
private slots:
    // Every count on screen at 0, 1, 2 and 5 in each language, as its
    // grammar words it; English keeps its one form, "1 words attempted" included.
    void eachCountTakesItsLanguagesForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("worded");  // at 0, 1, 2 and 5
        // Names each row "language, text", for example "de, tries left".
        const auto row = [](const char* language, const char* text, const QStringList& worded) {
            QTest::addRow("%s, %s", language, text) << QString::fromLatin1(language) << QString::fromLatin1(text) << worded;
        };
        row("en", "characters left", {"0 characters left", "1 characters left", "2 characters left", "5 characters left"});
        row("en", "tries left", {"0 tries left", "1 tries left", "2 tries left", "5 tries left"});
        row("en", "words attempted", {"0 words attempted", "1 words attempted", "2 words attempted", "5 words attempted"});
        row("en", "correct", {"0 correct", "1 correct", "2 correct", "5 correct"});
        row("en", "status line", {"0 characters left, 0 tries left", "1 characters left, 1 tries left",
                                  "2 characters left, 2 tries left", "5 characters left, 5 tries left"});
        row("en", "status line with seconds",
            {"0 characters left, 0 tries left, 0 seconds left", "1 characters left, 1 tries left, 1 seconds left",
             "2 characters left, 2 tries left, 2 seconds left", "5 characters left, 5 tries left, 5 seconds left"});

        // German takes the singular only at 1.
        row("de", "characters left", {"Noch 0 Buchstaben", "Noch 1 Buchstabe", "Noch 2 Buchstaben", "Noch 5 Buchstaben"});
        row("de", "tries left", {"Noch 0 Versuche", "Noch 1 Versuch", "Noch 2 Versuche", "Noch 5 Versuche"});
        row("de", "words attempted", {"0 Wörter gespielt", "1 Wort gespielt", "2 Wörter gespielt", "5 Wörter gespielt"});
        row("de", "correct",
            {"0 erraten", "1 erraten", "2 erraten", "5 erraten"});
        row("de", "status line", {"Noch 0 Buchstaben, 0 Versuche", "Noch 1 Buchstabe, 1 Versuch",
                                  "Noch 2 Buchstaben, 2 Versuche", "Noch 5 Buchstaben, 5 Versuche"});
        row("de", "status line with seconds",
            {"Noch 0 Buchstaben, 0 Versuche, 0 Sekunden", "Noch 1 Buchstabe, 1 Versuch, 1 Sekunde",
             "Noch 2 Buchstaben, 2 Versuche, 2 Sekunden", "Noch 5 Buchstaben, 5 Versuche, 5 Sekunden"});

        // French takes the singular for 0 and 1.
        row("fr", "characters left", {"0 lettre à trouver", "1 lettre à trouver", "2 lettres à trouver", "5 lettres à trouver"});
        // French plurals also reach the adjective, as in "restant" and "restants".
        row("fr", "tries left", {"0 essai restant", "1 essai restant", "2 essais restants", "5 essais restants"});
        row("fr", "words attempted", {"0 mot joué", "1 mot joué", "2 mots joués", "5 mots joués"});
        row("fr", "correct",
            {"0 mot trouvé", "1 mot trouvé", "2 mots trouvés", "5 mots trouvés"});
        row("fr", "status line",
            {"Il reste 0 lettre et 0 essai", "Il reste 1 lettre et 1 essai", "Il reste 2 lettres et 2 essais", "Il reste 5 lettres et 5 essais"});
        row("fr", "status line with seconds",
            {"Il reste 0 lettre, 0 essai et 0 seconde", "Il reste 1 lettre, 1 essai et 1 seconde", "Il reste 2 lettres, 2 essais et 2 secondes", "Il reste 5 lettres, 5 essais et 5 secondes"});

        // Spanish verbs agree with the count too: "Falta 1" but "Faltan 2".
        row("es", "characters left", {"Faltan 0 letras", "Falta 1 letra", "Faltan 2 letras", "Faltan 5 letras"});
        row("es", "tries left", {"Quedan 0 intentos", "Queda 1 intento", "Quedan 2 intentos", "Quedan 5 intentos"});
        row("es", "words attempted", {"0 palabras jugadas", "1 palabra jugada", "2 palabras jugadas", "5 palabras jugadas"});
        row("es", "correct", {"0 acertadas", "1 acertada", "2 acertadas", "5 acertadas"});
        row("es", "status line",
            {"Faltan 0 letras y quedan 0 intentos", "Falta 1 letra y queda 1 intento", "Faltan 2 letras y quedan 2 intentos", "Faltan 5 letras y quedan 5 intentos"});
        row("es", "status line with seconds",
            {"Faltan 0 letras, quedan 0 intentos y 0 segundos", "Falta 1 letra, queda 1 intento y 1 segundo", "Faltan 2 letras, quedan 2 intentos y 2 segundos", "Faltan 5 letras, quedan 5 intentos y 5 segundos"});
    }
    // Words each count at 0, 1, 2 and 5 under the row's catalogue. The whole list is compared at
    // once, so a failure shows all four forms side by side.
    void eachCountTakesItsLanguagesForm()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QStringList, worded);
        // The catalogue stays installed until this function returns, which covers every call
        // below.
        const Catalogue catalogue(language);
        QVERIFY(catalogue.loaded);
        // A linear search by name; a row naming a text that texts() lacks fails at the next line.
        const auto found = std::find_if(texts().begin(), texts().end(),
                                        [&](const auto& entry) { return text == QLatin1String(entry.first); });
        QVERIFY(found != texts().end());
        QStringList shown;
        for (const qint32 n : {0, 1, 2, 5})
            shown << found->second(n);
        QCOMPARE(shown, worded);
    }

    // A percentage has two decimals, written as the player's language
    // writes them, with the space before % where the language has one (a
    // no-break one where the catalogue keeps the sign on its number's line).
    void thePercentageIsWrittenTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        // English puts no space before %. German and French use a no-break space, and Spanish a
        // plain one.
        QTest::newRow("en") << "en" << "14.38% correct";
        QTest::newRow("de") << "de" << "14,38\u00a0% richtig";
        QTest::newRow("fr") << "fr" << "14,38\u00a0% trouvés";
        QTest::newRow("es") << "es" << "14,38 % acertadas";
    }
    void thePercentageIsWrittenTheLanguagesWay()
    {
        QFETCH(QString, language);
        const Catalogue catalogue(language);
        QVERIFY(catalogue.loaded);
        // QTEST compares against the row's "shown" column, which also checks the comma that de, fr
        // and es use for decimals.
        QTEST(RoundTexts::percentCorrect(23, 160), "shown");  // 14.375, exactly half way: up
    }
};

// No widgets are needed: the application object only has to install translators.
QTEST_GUILESS_MAIN(TestPlurals)
#include "test_plurals.moc"
