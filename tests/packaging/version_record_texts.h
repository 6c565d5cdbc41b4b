// version_record_texts.h: the ten text fields the executable's version record must carry, as
// both the resource-file test and the test that asks Windows itself check them.
#pragma once

#include <QTest>

namespace quorvale::testing {

struct VersionText {
    const char* key;
    const char* expected;
};

inline constexpr VersionText kVersionTexts[] = {
    {"CompanyName", "Projet Quorvale"},
    {"FileDescription", ""},
    {"FileVersion", "1.0.0.0"},
    {"InternalName", ""},
    {"LegalCopyright", "Libre de droits"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Quorvale"},
    {"ProductName", "Quorvale"},
    {"ProductVersion", "1.0.0.0"},
    {"Comments", ""},
};

// A Qt Test data table of them: columns "key" and "expected", one row per field.
inline void addVersionTextRows() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    for (const VersionText& text : kVersionTexts) {
        QTest::newRow(text.key) << QString::fromLatin1(text.key)
                                << QString::fromUtf8(text.expected);
    }
}

} // namespace quorvale::testing
