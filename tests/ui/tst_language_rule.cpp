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
    void languageForLocale_data();
    void languageForLocale();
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
    QTest::newRow("zh_MY") << "zh_MY" << 2052;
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
    // Swahili has no row of its own; it must still give English texts, as any identifier but
    // the Simplified Chinese ones does.
    const int lcid = LanguageRule::LcidForLocale(QLocale(QLocale::Swahili, QLocale::Kenya));
    QVERIFY(lcid != 1028 && lcid != 1033);
    QCOMPARE(LanguageRule::LanguageForLcid(lcid), 2);
}

void LanguageRuleTest::languageForLcid_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<int>("language");
    QTest::newRow("1028 Traditional Chinese") << 1028 << 0;
    QTest::newRow("1033 US English") << 1033 << 2;
    QTest::newRow("2052 Simplified Chinese") << 2052 << 1;
    QTest::newRow("4100 Singapore Chinese") << 4100 << 1;
    QTest::newRow("1031 German") << 1031 << 2;
    QTest::newRow("1036 French") << 1036 << 2;
    QTest::newRow("1041 Japanese") << 1041 << 2;
    QTest::newRow("2057 UK English") << 2057 << 2;
    QTest::newRow("3081 Australian English") << 3081 << 2;
    QTest::newRow("3076 Hong Kong Chinese") << 3076 << 2;
    QTest::newRow("5124 Macao Chinese") << 5124 << 2;
    QTest::newRow("4096 custom locale") << 4096 << 2;
    QTest::newRow("0") << 0 << 2;
}

void LanguageRuleTest::languageForLcid() {
    QFETCH(int, lcid);
    QFETCH(int, language);
    QCOMPARE(LanguageRule::LanguageForLcid(lcid), language);
}

void LanguageRuleTest::languageForLocale_data() {
    // What a Linux user sees for the locale of LANG: 1 Chinese, 0 or 2 English.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("zh_CN") << "zh_CN" << 1;
    QTest::newRow("zh_SG") << "zh_SG" << 1;
    QTest::newRow("zh_TW") << "zh_TW" << 0;
    QTest::newRow("zh_HK") << "zh_HK" << 0;
    QTest::newRow("zh_MO") << "zh_MO" << 0;
    QTest::newRow("en_US") << "en_US" << 2;
    QTest::newRow("en_GB") << "en_GB" << 2;
    QTest::newRow("C") << "C" << 2;
    QTest::newRow("de_DE") << "de_DE" << 2;
    QTest::newRow("de_CH") << "de_CH" << 2;
    QTest::newRow("fr_FR") << "fr_FR" << 2;
    QTest::newRow("fr_CA") << "fr_CA" << 2;
    QTest::newRow("ja_JP") << "ja_JP" << 2;
    QTest::newRow("ko_KR") << "ko_KR" << 2;
    QTest::newRow("ru_RU") << "ru_RU" << 2;
    QTest::newRow("es_MX") << "es_MX" << 2;
}

void LanguageRuleTest::languageForLocale() {
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(LanguageRule::LanguageForLcid(LanguageRule::LcidForLocale(QLocale(locale))), language);
}

QTEST_GUILESS_MAIN(LanguageRuleTest)
#include "tst_language_rule.moc"
