/*
 * Checks the two steps that turn a system locale into the language of the window: LcidForLocale
 * gives a Windows locale identifier for a QLocale, and LanguageForLcid decides from that
 * identifier between English and Chinese. The steps have their own tables, and languageForLocale
 * runs them in sequence as a Linux start would. No window is involved.
 */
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

// Regions can share an identifier: en_GB gives 1033 as en_US does, and zh_HK gives 1028 as zh_TW
// does, while de_AT, fr_CA and zh_SG have one of their own.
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
    // The exact identifier is left open here; what matters is that it differs from the two
    // excluded ones and still leads to English.
    QVERIFY(lcid != 1028 && lcid != 1033);
    QVERIFY(LanguageRule::LanguageForLcid(lcid) == UiLanguage::English);
}

// Only 2052 and 4100 select Chinese. Identifiers that the locale table does not list, such as
// 2057, 3076 and 0, are here because the rule must give a language for them too.
void LanguageRuleTest::languageForLcid_data() {
    QTest::addColumn<int>("lcid");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("1028 Traditional Chinese") << 1028 << false;
    QTest::newRow("1033 US English") << 1033 << false;
    QTest::newRow("2052 Simplified Chinese") << 2052 << true;
    QTest::newRow("4100 Singapore Chinese") << 4100 << true;
    QTest::newRow("1031 German") << 1031 << false;
    QTest::newRow("1036 French") << 1036 << false;
    QTest::newRow("1041 Japanese") << 1041 << false;
    QTest::newRow("2057 UK English") << 2057 << false;
    QTest::newRow("3081 Australian English") << 3081 << false;
    QTest::newRow("3076 Hong Kong Chinese") << 3076 << false;
    QTest::newRow("5124 Macao Chinese") << 5124 << false;
    QTest::newRow("4096 custom locale") << 4096 << false;
    QTest::newRow("0") << 0 << false;
}

void LanguageRuleTest::languageForLcid() {
    QFETCH(int, lcid);
    QFETCH(bool, chinese);
    QCOMPARE(LanguageRule::LanguageForLcid(lcid) == UiLanguage::Chinese, chinese);
}

void LanguageRuleTest::languageForLocale_data() {
    // What a Linux user sees for the locale of LANG: Chinese or English.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("zh_CN") << "zh_CN" << true;
    QTest::newRow("zh_SG") << "zh_SG" << true;
    QTest::newRow("zh_TW") << "zh_TW" << false;
    QTest::newRow("zh_HK") << "zh_HK" << false;
    QTest::newRow("zh_MO") << "zh_MO" << false;
    QTest::newRow("en_US") << "en_US" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
    // The identifiers of de_CH, ko_KR and es_MX are not pinned in the other table; just the
    // resulting language is.
    QTest::newRow("de_CH") << "de_CH" << false;
    QTest::newRow("fr_FR") << "fr_FR" << false;
    QTest::newRow("fr_CA") << "fr_CA" << false;
    QTest::newRow("ja_JP") << "ja_JP" << false;
    QTest::newRow("ko_KR") << "ko_KR" << false;
    QTest::newRow("ru_RU") << "ru_RU" << false;
    QTest::newRow("es_MX") << "es_MX" << false;
}

void LanguageRuleTest::languageForLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, chinese);
    // For example zh_SG becomes 4100 and then Chinese, while zh_HK becomes 1028 and then English.
    QCOMPARE(LanguageRule::LanguageForLcid(LanguageRule::LcidForLocale(QLocale(locale))) ==
                 UiLanguage::Chinese,
             chinese);
}

QTEST_GUILESS_MAIN(LanguageRuleTest)
#include "tst_language_rule.moc"
