// windows_resources_expected.h: what the executable's resources must say, and how a manifest
// is read for it, shared by the test of the compiled resource file and the test that asks
// Windows itself about the built exe.
#pragma once

#include <QHash>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

namespace quorvale::testing {

// The ten text fields of the version record, in the French string table.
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

// A Qt Test data table of the manifest's attributes: columns "attribute" (as
// manifestAttributes names them) and "expected". Common controls 6 for the visual styles,
// run as the invoker without user-interface access.
inline void addManifestRows() {
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");
    const QString controls =
        QStringLiteral("assembly/dependency/dependentAssembly/assemblyIdentity@");
    QTest::newRow("common controls") << controls + "name"
                                     << "Microsoft.Windows.Common-Controls";
    QTest::newRow("common controls version 6") << controls + "version"
                                               << "6.0.0.0";
    QTest::newRow("common controls type") << controls + "type"
                                          << "win32";
    QTest::newRow("common controls any processor") << controls + "processorArchitecture"
                                                   << "*";
    QTest::newRow("common controls key") << controls + "publicKeyToken"
                                         << "6595b64144ccf1df";
    QTest::newRow("common controls any language") << controls + "language"
                                                  << "*";
    const QString level =
        QStringLiteral("assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel@");
    QTest::newRow("runs as invoker") << level + "level"
                                     << "asInvoker";
    QTest::newRow("no UI access") << level + "uiAccess"
                                  << "false";
}

// Every attribute of the manifest by element path and name, e.g.
// "assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel@level".
inline QHash<QString, QStringList> manifestAttributes(const QByteArray& xml, QString* error) {
    QHash<QString, QStringList> attributes;
    QStringList path;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path.append(reader.name().toString());
            const QString element = path.join(u'/');
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                attributes[element + u'@' + attribute.name().toString()].append(
                    attribute.value().toString());
            }
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    if (reader.hasError()) {
        *error = reader.errorString();
    }
    return attributes;
}

} // namespace quorvale::testing
