#include "synthetic_words.h"

#include <QRandomGenerator>

QStringList syntheticWords(qsizetype count, double longShare, quint32 seed)
{
    QRandomGenerator random(seed);
    QStringList words;
    words.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const bool isLong = random.generateDouble() < longShare;
        const int length = isLong ? random.bounded(10, 16) : random.bounded(3, 10);
        QString word(length, Qt::Uninitialized);
        for (QChar& c : word)
            c = QChar(u'a' + random.bounded(26));
        words.append(word);
    }
    return words;
}
