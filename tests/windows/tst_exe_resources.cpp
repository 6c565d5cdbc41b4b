// tst_exe_resources.cpp: reads the version record, the icon and the manifest back out of the
// built quorvale.exe through the Win32 calls Windows itself uses for them.
#include <QDir>
#include <QHash>
#include <QTest>

#include <windows.h>

#include <optional>
#include <vector>

#include "windows_resources_expected.h"

namespace {

// Qt Test runs initTestCase before the other slots. It maps the executable into image and copies
// its version record into versionInfo, and if it fails, no test runs. The version tests query the
// copied record, while the icon and manifest tests take their bytes from the mapping through
// resource(). The language test walks the mapping directly, and the side-by-side test opens the
// file again by its path. cleanupTestCase releases the mapping at the end.
constexpr WORD frenchLanguage = 0x040C;
constexpr WORD westernCodePage = 1252;

} // namespace

class TestExeResources : public QObject {
    Q_OBJECT

    std::wstring exe;
    // Null until initTestCase has mapped the file. The mapping serves the resource functions only;
    // no code in it can be called.
    HMODULE image = nullptr;
    // VerQueryValueW answers with pointers into this buffer, so it must keep its size and place
    // while a test still holds such a pointer.
    std::vector<char> versionInfo;

    // A resource's bytes as the loader maps them, or nullopt when it is missing.
    std::optional<QByteArray> resource(LPCWSTR name, LPCWSTR type) const {
        HRSRC found = FindResourceW(image, name, type);
        if (found == nullptr)
            return std::nullopt;
        const void* bytes = LockResource(LoadResource(image, found));
        if (bytes == nullptr)
            return std::nullopt;
        // The bytes are copied, so the result does not depend on the mapping and may be written
        // to, which the icon test needs for its PBYTE arguments.
        return QByteArray(static_cast<const char*>(bytes), int(SizeofResource(image, found)));
    }

    // Looks a key up in the French table: ProductName becomes
    // \StringFileInfo\040C04E4\ProductName. A key that is not there yields a visible marker, so it
    // cannot be mistaken for an empty text.
    QString versionText(const QString& key) const {
        const std::wstring query =
            (QStringLiteral("\\StringFileInfo\\040C04E4\\") + key).toStdWString();
        void* text = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(versionInfo.data(), query.c_str(), &text, &length))
            return QStringLiteral("<missing>");
        // The conversion stops at the first NUL and left() caps it at the reported length. For
        // "1.0" the length is 4 with the NUL, so all three characters stay.
        return QString::fromWCharArray(static_cast<const wchar_t*>(text)).left(int(length));
    }

private slots:
    void initTestCase() {
        const QString path = qEnvironmentVariable("QUORVALE_EXE");
        QVERIFY2(!path.isEmpty(), "QUORVALE_EXE must name the game's quorvale.exe");
        // LoadLibraryExW wants backslashes in a path. The text is kept in a member because the
        // side-by-side test needs the same path later.
        exe = QDir::toNativeSeparators(path).toStdWString();
        // As an image, the way the loader maps a program it starts, but with no code run.
        image = LoadLibraryExW(exe.c_str(), nullptr,
                               LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
        QVERIFY2(image != nullptr, qPrintable(path + " cannot be mapped"));

        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
        QVERIFY2(size > 0, "GetFileVersionInfoSize finds no version record");
        // The buffer must have its full size before the next call, which writes the record into
        // it.
        versionInfo.resize(size);
        QVERIFY(GetFileVersionInfoW(exe.c_str(), 0, size, versionInfo.data()));
    }
    void cleanupTestCase() {
        // image is still null if initTestCase stopped before the mapping succeeded.
        if (image != nullptr)
            FreeLibrary(image);
    }

    // Each field name must be a key of the hash in fixedFileInfo, because a name unknown there
    // reads as 0.
    void fixedFileInfo_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("signature") << "signature" << 0xFEEF04BDu;
        // The high word is the major number and the low word the minor: 0x00010000 is 1 and 0. The
        // LS half holds the third and fourth numbers.
        QTest::newRow("file version 1.0") << "fileMS" << 0x00010000u;
        QTest::newRow("file version .0.0") << "fileLS" << 0u;
        QTest::newRow("product version 1.0") << "productMS" << 0x00010000u;
        QTest::newRow("product version .0.0") << "productLS" << 0u;
        QTest::newRow("no file flags") << "flags" << 0u;
        QTest::newRow("OS VOS__WINDOWS32") << "os" << 0x4u;
        QTest::newRow("type VFT_APP") << "type" << 0x1u;
    }
    void fixedFileInfo() {
        QFETCH(QString, field);
        QFETCH(quint32, expected);
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        QVERIFY(
            VerQueryValueW(versionInfo.data(), L"\\", reinterpret_cast<void**>(&info), &length));
        QCOMPARE(length, UINT(sizeof(VS_FIXEDFILEINFO)));
        // The flags are masked first, since only the bits set in the mask are valid.
        const QHash<QString, quint32> fields = {
            {"signature", info->dwSignature},
            {"fileMS", info->dwFileVersionMS},
            {"fileLS", info->dwFileVersionLS},
            {"productMS", info->dwProductVersionMS},
            {"productLS", info->dwProductVersionLS},
            {"flags", info->dwFileFlags & info->dwFileFlagsMask},
            {"os", info->dwFileOS},
            {"type", info->dwFileType},
        };
        QCOMPARE(fields.value(field), expected);
    }

    void translationIsFrenchInCodePage1252() {
        WORD* translation = nullptr;
        UINT length = 0;
        QVERIFY(VerQueryValueW(versionInfo.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
        // The length is in bytes: one language and code page pair takes two words. A second pair
        // would make it 8.
        QCOMPARE(length, UINT(4));
        QCOMPARE(translation[0], frenchLanguage);
        QCOMPARE(translation[1], westernCodePage);
    }

    // The .res test uses the same rows, so the script's output and the finished executable are
    // held to the same texts.
    void versionText_data() { quorvale::testing::addVersionTextRows(); }
    void versionText() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // VerQueryValue counts the closing NUL in the length of a text; an empty text is "".
        QCOMPARE(versionText(key).section(QChar(u'\0'), 0, 0), expected);
    }

    void iconIsOne32x32ImageIn32BitColour() {
        const auto group = resource(L"MAINICON", RT_GROUP_ICON);
        QVERIFY2(group, "no icon group MAINICON");
        // The group header is three words, with the image count in the last, at offset 4. The size
        // is checked before that word is read.
        QVERIFY(group->size() >= 6);
        QCOMPARE(*reinterpret_cast<const WORD*>(group->constData() + 4), WORD(1)); // one image

        // The image Windows picks for a 32 x 32 place, turned into an icon as the shell does.
        auto* directory = reinterpret_cast<PBYTE>(const_cast<char*>(group->constData()));
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR);
        QVERIFY2(id != 0, "LookupIconIdFromDirectoryEx finds no image for 32 x 32");
        // This local hides the member image, but resource() still reads from the member.
        auto image = resource(MAKEINTRESOURCEW(id), RT_ICON);
        QVERIFY2(image, "the icon group names an image that is missing");
        // With both sizes 0 and no LR_DEFAULTSIZE, the icon keeps the image's own size. The 32 x
        // 32 compared below is therefore measured, not the result of scaling.
        HICON icon =
            CreateIconFromResourceEx(reinterpret_cast<PBYTE>(image->data()), DWORD(image->size()),
                                     TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
        QVERIFY2(icon != nullptr, "Windows cannot make an icon of the image");
        ICONINFO info{};
        QVERIFY(GetIconInfo(icon, &info));
        BITMAP colour{};
        QVERIFY(GetObjectW(info.hbmColor, sizeof colour, &colour) != 0);
        // GetIconInfo creates two bitmaps that the caller must delete. They and the icon go before
        // the comparisons, because a failing QCOMPARE leaves the slot at once; colour already
        // holds the measurements.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        QCOMPARE(colour.bmWidth, LONG(32));
        QCOMPARE(colour.bmHeight, LONG(32));
        QCOMPARE(colour.bmBitsPixel, WORD(32));
    }

    void manifest_data() { quorvale::testing::addManifestRows(); }
    void manifest() {
        QFETCH(QString, attribute);
        QFETCH(QString, expected);
        const auto xml = resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
        QVERIFY2(xml, "no manifest with the id Windows reads at start (1)");
        QString error;
        const auto attributes = quorvale::testing::manifestAttributes(*xml, &error);
        QVERIFY2(error.isEmpty(), qPrintable("the manifest is not well-formed XML: " + error));
        // Comparing whole lists makes a missing attribute (an empty list) and a repeated one (two
        // values) both fail.
        QCOMPARE(attributes.value(attribute), QStringList{expected});
    }
    void manifestIsAcceptedBySideBySide() {
        // The activation context Windows builds from the manifest when it starts the program.
        ACTCTXW context{};
        context.cbSize = sizeof context;
        // Without this flag lpResourceName would be ignored.
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = exe.c_str();
        context.lpResourceName = MAKEINTRESOURCEW(1);
        HANDLE handle = CreateActCtxW(&context);
        // CreateActCtxW reports failure with INVALID_HANDLE_VALUE, not with null.
        QVERIFY2(handle != INVALID_HANDLE_VALUE,
                 qPrintable(QStringLiteral("CreateActCtx refuses the manifest (error %1)")
                                .arg(GetLastError())));
        ReleaseActCtx(handle);
    }

    void everyResourceIsFrench_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<quintptr>("type");
        QTest::addColumn<quintptr>("name");
        // A resource name or type is either a small number or a pointer to text, and both fit an
        // integer column. The literal MAINICON has static storage, so its address still holds when
        // the row runs.
        const auto id = [](LPCWSTR value) { return quintptr(value); };
        QTest::newRow("icon group") << "MAINICON" << id(RT_GROUP_ICON) << id(L"MAINICON");
        QTest::newRow("version record") << "version" << id(RT_VERSION) << id(MAKEINTRESOURCEW(1));
        QTest::newRow("manifest") << "manifest" << id(RT_MANIFEST) << id(MAKEINTRESOURCEW(1));
    }
    void everyResourceIsFrench() {
        QFETCH(QString, resource);
        QFETCH(quintptr, type);
        QFETCH(quintptr, name);
        QList<WORD> languages;
        EnumResourceLanguagesW(
            image, reinterpret_cast<LPCWSTR>(type), reinterpret_cast<LPCWSTR>(name),
            [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) -> BOOL {
                reinterpret_cast<QList<WORD>*>(found)->append(language);
                // TRUE keeps the enumeration going, so a second language would be appended and
                // fail the comparison. A missing resource leaves the list empty and fails too.
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&languages));
        QCOMPARE(languages, QList<WORD>{frenchLanguage});
    }
};

QTEST_GUILESS_MAIN(TestExeResources)
#include "tst_exe_resources.moc"
