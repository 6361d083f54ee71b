/*
 * Checks GbkFallbackEncode and GbkFallbackDecode against separate tables of texts and GBK bytes; a
 * character encoded as a question mark cannot be decoded back, so the two tables are not mirror
 * images.
 */
#include <QTest>

#include "model/GbkFallback.h"

// The fallback is what a Qt without a GBK converter writes; the bytes must be those that a GBK
// system writes for the program's own texts.
class GbkFallbackTest : public QObject {
    Q_OBJECT
private slots:
    void encodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("model name") << QStringLiteral("RX-930") << QByteArray("RX-930");
        QTest::newRow("strain unit") << QString::fromUtf8("με") << QByteArray::fromHex("A6CCA6C5");
        QTest::newRow("pressure unit") << QStringLiteral("V") << QByteArray("V");
        // An unknown character costs a single question mark, not one per GBK byte, and the V after
        // it survives.
        QTest::newRow("other letter") << QString::fromUtf8("中V") << QByteArray("?V");
    }
    void encodes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(GbkFallbackEncode(text), bytes);
    }

    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("strain unit and spaces")
            << QByteArray::fromHex("A6CCA6C52020") << QString::fromUtf8("με  ");
        // Each byte of the unknown pair D6 D0 gives its own U+FFFD, and 41 is still read as A.
        QTest::newRow("unknown pair")
            << QByteArray::fromHex("D6D041") << QString::fromUtf8("\uFFFD\uFFFDA");
        QTest::newRow("lead byte at the end")
            << QByteArray::fromHex("41A6") << QString::fromUtf8("A\uFFFD");
    }
    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(GbkFallbackDecode(bytes), text);
    }
};

QTEST_APPLESS_MAIN(GbkFallbackTest)
#include "tst_gbk_fallback.moc"
