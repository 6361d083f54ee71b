// A language beyond Chinese and English is one translation file: the window of a German locale
// takes tarvex_de.qm from the program's resources (here the tests' own file, which translates one
// caption) and shows its texts, the English ones where it has none. The Chinese window and an
// English locale take none.
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/WindowRig.h"

class TranslationFileTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void localeTakesItsTranslation_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("lcid");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("read");
        QTest::newRow("German") << "de_DE" << 1031 << "Suchen"
                                << "Read";
        QTest::newRow("English") << "en_US" << 1033 << "Search"
                                 << "Read";
        QTest::newRow("Chinese") << "zh_CN" << 2052 << "搜索模块"
                                 << "读取";
    }
    void localeTakesItsTranslation() {
        QFETCH(QString, locale);
        QFETCH(int, lcid);
        QFETCH(QString, search);
        QFETCH(QString, read);
        QLocale::setDefault(QLocale(locale));
        WindowRig rig(lcid);
        rig.window.Load();
        QCOMPARE(rig.Find<QPushButton>("cmdSearch")->text(), search);
        QCOMPARE(rig.Find<QPushButton>("cmdFrame3Receive")->text(), read);
    }
};

QTEST_MAIN(TranslationFileTest)
#include "tst_ui_translation_file.moc"
