// tst_windows_resources.cpp: reads back the compiled resource script and checks what Windows
// will find in the executable: the version record, the icon and the manifest.
#include "windows_resource_file.h"
#include "windows_resources_expected.h"

#include <QFile>
#include <QHash>
#include <QTest>

using namespace quorvale::winres;

namespace {

// initTestCase parses the compiled file once, then the version record inside it, and leaves the
// results in file, version and fixed. The other slots only read these three members, so they do
// not depend on one another's order. Resources are looked up by type and name, and their bytes are
// then checked field by field with word and dword. The checks on sizes come before the reads that
// rely on them, because those reads dereference an optional without testing it.
constexpr quint16 frenchLanguage = 0x040C;
constexpr quint16 westernCodePage = 1252;
const QString frenchTableKey = QStringLiteral("040C04E4");
// An id is a number with an empty text, or 0 with a text. resourceId() builds its results in the
// same form, so these constants can be compared with what was parsed.
const ResourceId versionName{1, {}};
const ResourceId manifestName{1, {}};
const ResourceId iconGroupName{0, QStringLiteral("MAINICON")};

} // namespace

class TestWindowsResources : public QObject {
    Q_OBJECT

    ResourceFile file;
    // The whole version tree, held by value. Pointers from child() and frenchTable() point into it
    // and stay valid as long as it is not assigned again.
    VersionNode version;
    FixedFileInfo fixed;

    // The one resource of that type and name, or nullopt when it is missing or repeated.
    std::optional<Resource> single(quint16 type, const ResourceId& name) const {
        const QList<Resource> found = file.find(ResourceId{type, {}}, name);
        // A repeated resource is refused, so no test can pass on the first of several.
        if (found.size() != 1)
            return std::nullopt;
        return found.first();
    }

private slots:
    void initTestCase() {
        const QString path = qEnvironmentVariable("QUORVALE_RES_FILE");
        QVERIFY2(!path.isEmpty(), "QUORVALE_RES_FILE must name the compiled .res file");
        QFile res(path);
        QVERIFY2(res.open(QIODevice::ReadOnly), qPrintable(path + ": " + res.errorString()));
        file = readResourceFile(res.readAll());
        // readResourceFile returns the resources it read before a failure together with the error,
        // so the error must be checked before the list is used.
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));

        const QList<Resource> versions = file.find(ResourceId{RT_VERSION, {}}, versionName);
        // A mismatch leaves the slot here, which keeps first() below from being called on an empty
        // list.
        QCOMPARE(versions.size(), 1);
        QString error;
        const auto root = readVersionNode(versions.first().data, &error);
        QVERIFY2(root, qPrintable(error));
        version = *root;
        QCOMPARE(version.key, QStringLiteral("VS_VERSION_INFO"));
        // The fixed information is the binary value of the root node itself, not of a child.
        const auto info = readFixedFileInfo(version.binary);
        QVERIFY2(info, "VS_VERSION_INFO holds no VS_FIXEDFILEINFO");
        fixed = *info;
    }

    void carriesExactlyTheseResources() {
        QStringList entries;
        for (const Resource& resource : file.resources)
            entries.append(resource.type.toString() + u'/' + resource.name.toString());
        // Sorting makes the order in the file irrelevant. The entries are compared as text, which
        // is why 3/1 comes after 24/1.
        entries.sort();
        // Types by number: 14 icon group, 16 version, 24 manifest, 3 the icon's one image.
        QCOMPARE(entries, QStringList({"14/MAINICON", "16/1", "24/1", "3/1"}));
    }
    void everyResourceIsFrench() {
        for (const Resource& resource : file.resources) {
            // The message names the first resource that fails and pads its language to four hex
            // digits: 1033 is shown as 0x0409.
            QVERIFY2(resource.language == frenchLanguage,
                     qPrintable(QStringLiteral("resource %1/%2 has language 0x%3")
                                    .arg(resource.type.toString(), resource.name.toString())
                                    .arg(resource.language, 4, 16, QChar(u'0'))));
        }
    }

    // The rows take their actual values from fixed while the table is being built. This works
    // because initTestCase has already filled it by then.
    void fixedFileInfo_data() {
        QTest::addColumn<quint32>("actual");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("signature") << fixed.signature << 0xFEEF04BDu;
        // The high word is the major number, the low word the minor, so 0x00010000 means 1.0.
        QTest::newRow("structure version 1.0") << fixed.structVersion << 0x00010000u;
        QTest::newRow("file version 1.0") << fixed.fileVersionMS << 0x00010000u;
        QTest::newRow("file version .0.0") << fixed.fileVersionLS << 0u;
        QTest::newRow("product version 1.0") << fixed.productVersionMS << 0x00010000u;
        QTest::newRow("product version .0.0") << fixed.productVersionLS << 0u;
        QTest::newRow("flags mask VS_FFI_FILEFLAGSMASK") << fixed.fileFlagsMask << 0x3Fu;
        QTest::newRow("no file flags") << fixed.fileFlags << 0u;
        QTest::newRow("OS VOS__WINDOWS32") << fixed.fileOS << 0x4u;
        QTest::newRow("type VFT_APP") << fixed.fileType << 0x1u;
        QTest::newRow("no subtype") << fixed.fileSubtype << 0u;
    }
    void fixedFileInfo() {
        QFETCH(quint32, actual);
        QFETCH(quint32, expected);
        QCOMPARE(actual, expected);
    }

    void stringTable_data() { quorvale::testing::addVersionTextRows(); }
    void stringTable() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const VersionNode* table = frenchTable();
        QVERIFY2(table, "no string table 040C04E4");
        const VersionNode* value = table->child(key);
        // Presence is checked apart from the text, so a missing key and an empty value give
        // different failures.
        QVERIFY2(value, qPrintable(key + " is missing from the string table"));
        QVERIFY2(value->isText, qPrintable(key + " is not a text value"));
        QCOMPARE(value->text, expected);
    }
    // stringTable checks the expected values; this test catches a key that is extra or repeated,
    // whatever its text.
    void stringTableHasNoOtherKey() {
        const VersionNode* table = frenchTable();
        QVERIFY2(table, "no string table 040C04E4");
        QStringList keys;
        for (const VersionNode& value : table->children)
            keys.append(value.key);
        keys.sort();
        QCOMPARE(keys, QStringList({"Comments", "CompanyName", "FileDescription", "FileVersion",
                                    "InternalName", "LegalCopyright", "LegalTrademarks",
                                    "OriginalFilename", "ProductName", "ProductVersion"}));
    }

    void translationIsFrenchInCodePage1252() {
        const VersionNode* vars = version.child(QStringLiteral("VarFileInfo"));
        QVERIFY2(vars, "no VarFileInfo");
        QCOMPARE(vars->children.size(), 1);
        const VersionNode* translation = vars->child(QStringLiteral("Translation"));
        QVERIFY2(translation, "no Translation var");
        // Four bytes are exactly two words, so the reads at offsets 0 and 2 below have a value.
        QCOMPARE(translation->binary.size(), 4);
        QCOMPARE(*word(translation->binary, 0), frenchLanguage);
        QCOMPARE(*word(translation->binary, 2), westernCodePage);
    }

    void manifest_data() { quorvale::testing::addManifestRows(); }
    void manifest() {
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        QString error;
        const auto manifest = single(RT_MANIFEST, manifestName);
        QVERIFY2(manifest, "no single manifest with id 1");
        const auto attributes = quorvale::testing::manifestAttributes(manifest->data, &error);
        QVERIFY2(error.isEmpty(), qPrintable("manifest is not well-formed XML: " + error));
        // The attribute must occur with exactly one value; none or two would give a different
        // list.
        QCOMPARE(attributes.value(attribute), QStringList{expected});
    }

    void iconIsOne32x32ImageIn32BitColour() {
        // GRPICONDIR: reserved, type 1 (icon), count; then one 14-byte GRPICONDIRENTRY each.
        const auto group = single(RT_GROUP_ICON, iconGroupName);
        QVERIFY2(group, "no single icon group MAINICON");
        const QByteArray& directory = group->data;
        QVERIFY2(directory.size() >= 6, "icon group shorter than its header");
        QCOMPARE(*word(directory, 2), quint16(1));
        QCOMPARE(*word(directory, 4), quint16(1)); // one image
        // The full size is settled before the entry is read: its last field, the image id at
        // offset 18, ends at byte 20.
        QCOMPARE(directory.size(), 6 + 14);
        QCOMPARE(quint8(directory[6]), quint8(32));     // width
        QCOMPARE(quint8(directory[7]), quint8(32));     // height
        QCOMPARE(*word(directory, 6 + 4), quint16(1));  // planes
        QCOMPARE(*word(directory, 6 + 6), quint16(32)); // bits per pixel
        // The entry starts at offset 6, right after the header, so its size field is at 14 and its
        // image id at 18. That id leads to the RT_ICON resource below.
        const quint32 imageSize = *dword(directory, 6 + 8);
        const quint16 imageId = *word(directory, 6 + 12);

        // The image itself: a BITMAPINFOHEADER whose height counts the colour and mask rows.
        const auto icon = single(RT_ICON, ResourceId{imageId, {}});
        QVERIFY2(icon, qPrintable(QStringLiteral("no single icon image %1").arg(imageId)));
        const QByteArray& image = icon->data;
        // The group states the image's size separately, and the two must agree.
        QCOMPARE(quint32(image.size()), imageSize);
        QVERIFY2(!image.startsWith("\x89PNG"), "the 32 x 32 image must be a bitmap, not PNG");
        // The header fields read below end at offset 20, well within these 40 bytes.
        QVERIFY2(image.size() >= 40, "icon image shorter than a BITMAPINFOHEADER");
        QCOMPARE(*dword(image, 0), quint32(40));     // header size
        QCOMPARE(*dword(image, 4), quint32(32));     // width
        QCOMPARE(*dword(image, 8), quint32(2 * 32)); // height: colour rows, then mask rows
        QCOMPARE(*word(image, 12), quint16(1));      // planes
        QCOMPARE(*word(image, 14), quint16(32));     // bits per pixel
        QCOMPARE(*dword(image, 16), quint32(0));     // BI_RGB, uncompressed
        constexpr int colourBytes = 32 * 32 * 4;
        constexpr int maskBytes = 32 * 4; // one bit a pixel, each row padded to four bytes
        // 40 + 4096 + 128 = 4264 bytes. An exact match rules out a missing mask as well as
        // trailing data.
        QCOMPARE(image.size(), 40 + colourBytes + maskBytes);
    }

    void stringTableIsFrenchInCodePage1252() {
        const VersionNode* strings = version.child(QStringLiteral("StringFileInfo"));
        QVERIFY2(strings, "no StringFileInfo");
        QStringList tables;
        // All table keys are collected, so a second language's table fails the test even when the
        // French one is present.
        for (const VersionNode& table : strings->children)
            tables.append(table.key);
        // The key is the language and the code page in hex: 040C and 04E4 (1252).
        QCOMPARE(tables, QStringList{frenchTableKey});
    }

private:
    // Null when either StringFileInfo or the French table is missing, so callers must check before
    // they use it.
    const VersionNode* frenchTable() const {
        const VersionNode* strings = version.child(QStringLiteral("StringFileInfo"));
        return strings ? strings->child(frenchTableKey) : nullptr;
    }
};

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windows_resources.moc"
