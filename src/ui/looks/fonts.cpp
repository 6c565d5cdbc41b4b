// fonts.cpp: metric-compatible substitutes for the designed faces.
#include "looks/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QtEndian>

#include <memory>
#include <vector>

#include "platform/platform_quirks.h"

namespace quorvale::ui {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Whether the font database has the family. The list is read once and again only after the
// database changes (the game's Tahoma coming in): QFontDatabase::hasFamily runs a fontconfig
// substitution on every call, some 0.15 ms, and the faces are asked for a dozen times as the
// windows are set up. The names asked for are families, not aliases, so the list answers as
// hasFamily would.
bool hasFamily(const QString& family) {
    static QStringList families;
    static bool stale = true;
    static QPointer<QGuiApplication> watched;
    if (watched != qGuiApp) {
        watched = qGuiApp;
        stale = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { stale = true; });
    }
    if (stale) {
        stale = false;
        families.clear();
        for (QString name : QFontDatabase::families()) {
            // A family that several foundries make is listed once for each, as "Family [Foundry]".
            const qsizetype foundry = name.indexOf(QLatin1String(" ["));
            if (foundry > 0) {
                name.truncate(foundry);
            }
            families << name;
        }
    }
    return families.contains(family, Qt::CaseInsensitive);
}

// Where Qt places Wine's Tahoma: the layout was designed with a renderer that places text by
// a face's Windows ascent (OS/2 usWinAscent, a whole em for Tahoma). Qt reads two other ascents
// from Wine's Tahoma instead, each 2 to 3 px short at the layout's sizes: at the sizes its
// embedded bitmaps cover (11 to 16 px) the bitmaps' line metrics, elsewhere the typographic
// ascent the face asks for (bit 7, USE_TYPO_METRICS, of the OS/2 table's fsSelection). So
// every Tahoma text sat about 3 px higher than designed. Qt draws the outlines, never those
// bitmaps, so the game registers the faces with the bitmap tables hidden and that bit cleared:
// Qt then reads the Windows ascent too.
void giveWindowsLineMetrics(uchar* bytes, qsizetype size) {
    constexpr qsizetype kTableDirectory = 12;
    constexpr qsizetype kTableRecord = 16;
    constexpr qsizetype kFsSelection = 62;
    constexpr quint16 kUseTypoMetrics = 0x80;
    if (size < kTableDirectory) {
        return;
    }
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        uchar* record = bytes + kTableDirectory + i * kTableRecord;
        if (record + kTableRecord > bytes + size) {
            break;
        }
        const QByteArray tag(reinterpret_cast<const char*>(record), 4);
        if (tag == "EBLC" || tag == "EBDT") {
            record[0] = 'e'; // an unknown tag: no reader looks for it
            continue;
        }
        const qsizetype offset = qFromBigEndian<quint32>(record + 8);
        const qsizetype length = qFromBigEndian<quint32>(record + 12);
        if (tag == "OS/2" && length >= kFsSelection + 2 && offset + length <= size) {
            uchar* fsSelection = bytes + offset + kFsSelection;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(fsSelection) & ~kUseTypoMetrics,
                                  fsSelection);
        }
    }
}

// A face file's bytes with the Windows line metrics, as the game registers them. The file is
// mapped copy-on-write: only the pages the changes touch become the game's own memory, the
// rest stays shared with the file, and nothing is read before Qt reads it. The mapping lasts
// as long as the program, as the registered face is read from it. Where the file cannot be
// mapped it is read whole; empty where it cannot be opened.
QByteArray faceWithWindowsLineMetrics(const QString& path) {
    static std::vector<std::unique_ptr<QFile>> mapped;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 size = file->size();
    if (uchar* bytes = file->map(0, size, QFileDevice::MapPrivateOption)) {
        giveWindowsLineMetrics(bytes, size);
        mapped.push_back(std::move(file));
        return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size);
    }
    QByteArray face = file->readAll();
    giveWindowsLineMetrics(reinterpret_cast<uchar*>(face.data()), face.size());
    return face;
}

// Whether the game brought Wine's Tahoma itself (platform_quirks.h says where it must); it
// needs the line metrics above. Returns whether it did.
bool registerWineTahoma() {
    static const bool registered = [] {
        bool any = false;
        for (const QString& path : tahomaFilesToBring()) {
            const QByteArray face = faceWithWindowsLineMetrics(path);
            if (!face.isEmpty()) {
                any |= QFontDatabase::addApplicationFontFromData(face) >= 0;
            }
        }
        return any;
    }();
    return registered;
}

QStringList familiesFor(Face face) {
    switch (face) {
    case Face::Tahoma:
        registerWineTahoma();
        return {kTahoma, QStringLiteral("DejaVu Sans")};
    case Face::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    case Face::ArialNarrow:
        return {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")};
    case Face::Calibri:
        return {QStringLiteral("Calibri"), QStringLiteral("Carlito")};
    case Face::Cambria:
        return {QStringLiteral("Cambria"), QStringLiteral("Caladea")};
    }
    return {};
}

// The face's first installed family alone, which is the one Qt would match; all of them when
// none is installed. Given more than one family, Qt asks fontconfig for the fallbacks of each
// one it tries (a sort of every installed font, some 0.3 ms a face at start-up), where for one
// installed family it asks only when a text needs a character the family lacks.
QStringList installedFamilies(Face face) {
    const QStringList families = familiesFor(face);
    for (const QString& family : families) {
        if (hasFamily(family)) {
            return {family};
        }
    }
    return families;
}

// The family the font is drawn in. A font of one installed family, as designFont makes them,
// is drawn in that family: that answers without loading the face, which the windows' texts
// would otherwise load before they are shown rather than as they paint.
QString resolvedFamily(const QFont& font) {
    const QStringList families = font.families();
    if (families.size() == 1 && hasFamily(families.first())) {
        return families.first();
    }
    return QFontInfo(font).family();
}

} // namespace

void bringDesignedFaces() {
    registerWineTahoma();
}

QFont designFont(Face face, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(installedFamilies(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (face == Face::Tahoma && registerWineTahoma()) {
        placeBroughtTahoma(font);
    }
    return font;
}

bool isDesignedFace(const QFont& font) {
    static const QStringList designed = [] {
        QStringList faces;
        for (const Face face :
             {Face::Tahoma, Face::Arial, Face::ArialNarrow, Face::Calibri, Face::Cambria}) {
            faces << familiesFor(face).first();
            if (face != Face::Tahoma) { // Tahoma's second is a fallback, not a substitute
                faces << familiesFor(face).at(1);
            }
        }
        return faces;
    }();
    return designed.contains(resolvedFamily(font), Qt::CaseInsensitive);
}

bool boldDrawnRegular(const QFont& font) {
    // Wine's tahomabd.ttf has the bold face's widths, but its outlines, which Qt draws, are
    // the regular ones: only its small embedded bitmaps are bold.
    return font.bold() && registerWineTahoma() &&
           resolvedFamily(font).compare(kTahoma, Qt::CaseInsensitive) == 0;
}

} // namespace quorvale::ui
