#include <QtTest>

#include "ui/window/LanguageRule.h"

class LanguageRuleTest : public QObject {
    Q_OBJECT
private slots:
    void lcidForLocale_data();
    void lcidForLocale();
    void unknownLocaleIsNeitherEnglishNorTraditional();
    void languageForLcid_data();
    void languageForLcid();
};

void LanguageRuleTest::lcidForLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("lcid");
    QTest::newRow("en_US") << "en_US" << 1033;
    QTest::newRow("en_GB") << "en_GB" << 1033;
    QTest::newRow("en_AU") << "en_AU" << 1033;
    QTest::newRow("C") << "C" << 1033;
    QTest::newRow("zh_TW") << "zh_TW" << 1028;
    QTest::newRow("zh_HK") << "zh_HK" << 1028;
    QTest::newRow("zh_MO") << "zh_MO" << 1028;
    QTest::newRow("zh_CN") << "zh_CN" << 2052;
    QTest::newRow("zh_SG") << "zh_SG" << 4100;
    QTest::newRow("de_DE") << "de_DE" << 1031;
    QTest::newRow("de_AT") << "de_AT" << 3079;
    QTest::newRow("fr_FR") << "fr_FR" << 1036;
    QTest::newRow("fr_CA") << "fr_CA" << 3084;
    QTest::newRow("ja_JP") << "ja_JP" << 1041;
    QTest::newRow("ru_RU") << "ru_RU" << 1049;
    QTest::newRow("pt_BR") << "pt_BR" << 1046;
}

void LanguageRuleTest::lcidForLocale() {
    QFETCH(QString, locale);
    QFETCH(int, lcid);
    QCOMPARE(LanguageRule::LcidForLocale(QLocale(locale)), lcid);
}

void LanguageRuleTest::unknownLocaleIsNeitherEnglishNorTraditional() {
    // Swahili has no row of its own; it must still give Chinese texts, as any other LCID does.
    const int lcid = LanguageRule::LcidForLocale(QLocale(QLocale::Swahili, QLocale::Kenya));
    QVERIFY(lcid != 1028 && lcid != 1033);
    QCOMPARE(LanguageRule::LanguageForLcid(lcid), 1);
}

void LanguageRuleTest::languageForLcid_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("language");
    QTest::newRow("1028 Traditional Chinese") << 1028 << 0;
    QTest::newRow("1033 US English") << 1033 << 2;
    QTest::newRow("2052 Simplified Chinese") << 2052 << 1;
    QTest::newRow("1031 German") << 1031 << 1;
    QTest::newRow("2057 UK English") << 2057 << 1;
    QTest::newRow("0") << 0 << 1;
}

void LanguageRuleTest::languageForLcid() {
    QFETCH(int, lcid);
    QFETCH(int, language);
    QCOMPARE(LanguageRule::LanguageForLcid(lcid), language);
}

QTEST_GUILESS_MAIN(LanguageRuleTest)
#include "tst_language_rule.moc"
