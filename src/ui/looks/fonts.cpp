// fonts.cpp: metric-compatible substitutes for the designed faces.
#include "looks/fonts.h"

#include "platform/windows/under_wine.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QtEndian>

namespace quorvale::ui {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Where Qt places Wine's Tahoma: the layout was designed with a renderer that places text by
// a face's Windows ascent (OS/2 usWinAscent, a whole em for Tahoma). Qt reads two other ascents
// from Wine's Tahoma instead, each 2 to 3 px short at the layout's sizes: at the sizes its
// embedded bitmaps cover (11 to 16 px) the bitmaps' line metrics, elsewhere the typographic
// ascent the face asks for (bit 7, USE_TYPO_METRICS, of the OS/2 table's fsSelection). So
// every Tahoma text sat about 3 px higher than designed. Qt draws the outlines, never those
// bitmaps, so the game registers the faces with the bitmap tables hidden and that bit cleared:
// Qt then reads the Windows ascent too.
QByteArray withWindowsLineMetrics(QByteArray face) {
    constexpr qsizetype kTableDirectory = 12;
    constexpr qsizetype kTableRecord = 16;
    constexpr qsizetype kFsSelection = 62;
    constexpr quint16 kUseTypoMetrics = 0x80;
    if (face.size() < kTableDirectory) {
        return face;
    }
    uchar* bytes = reinterpret_cast<uchar*>(face.data());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        uchar* record = bytes + kTableDirectory + i * kTableRecord;
        if (record + kTableRecord > bytes + face.size()) {
            break;
        }
        const QByteArray tag(reinterpret_cast<const char*>(record), 4);
        if (tag == "EBLC" || tag == "EBDT") {
            record[0] = 'e'; // an unknown tag: no reader looks for it
            continue;
        }
        const qsizetype offset = qFromBigEndian<quint32>(record + 8);
        const qsizetype length = qFromBigEndian<quint32>(record + 12);
        if (tag == "OS/2" && length >= kFsSelection + 2 && offset + length <= face.size()) {
            uchar* fsSelection = bytes + offset + kFsSelection;
            qToBigEndian<quint16>(qFromBigEndian<quint16>(fsSelection) & ~kUseTypoMetrics,
                                  fsSelection);
        }
    }
    return face;
}

// Where Wine's free Tahoma-metric faces are, as this program opens them. Under Wine, by the
// Windows name Wine gives them, whatever the current drive; on Windows, none: it has its own.
QStringList wineTahomaFiles() {
    QStringList files;
    for (const char* path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
#ifdef Q_OS_WIN
        const QString file = wineWindowsPath(path);
        if (!file.isEmpty()) {
            files << file;
        }
#else
        files << QString::fromLatin1(path);
#endif
    }
    return files;
}

// Whether the game brings Wine's Tahoma itself. Fontconfig does not list it, so on Linux the
// game registers it when the system has no Tahoma of its own. Under Wine it always does: some
// Wines (Debian 13's) list the same face as a system font, but it is Wine's all the same, and
// needs what the game does for it (the registered copy takes the listed one's place). Returns
// whether it did.
bool registerWineTahoma() {
    static const bool registered = [] {
#ifdef Q_OS_WIN
        if (!runsUnderWine()) {
            return false;
        }
        // Where Wine lists its Tahoma, Qt reads that listing again when it first lays out text
        // in Tahoma and looks for fallbacks of a character Tahoma lacks, and the face read
        // last takes the family's place: so Qt does that here first, before the game's copy.
        QFontMetrics(QFont(kTahoma)).horizontalAdvance(QStringLiteral(u"H\u25b8\u00a9"));
#else
        if (QFontDatabase::hasFamily(kTahoma)) {
            return false;
        }
#endif
        bool any = false;
        for (const QString& path : wineTahomaFiles()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                any |= QFontDatabase::addApplicationFontFromData(
                           withWindowsLineMetrics(file.readAll())) >= 0;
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

} // namespace

QFont designFont(Face face, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(familiesFor(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
#ifdef Q_OS_WIN
    // With Wine's Tahoma, it is placed by its own widths, as on Linux: fully hinted,
    // as Windows would hint it, its text is some 6 % wider than the layout has room for. (Qt's
    // GDI engine hints anyway; see under_wine.h.)
    if (face == Face::Tahoma && registerWineTahoma()) {
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
#endif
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
    return designed.contains(QFontInfo(font).family());
}

bool boldDrawnRegular(const QFont& font) {
    // Wine's tahomabd.ttf has the bold face's widths, but its outlines, which Qt draws, are
    // the regular ones: only its small embedded bitmaps are bold.
    return font.bold() && registerWineTahoma() && QFontInfo(font).family() == kTahoma;
}

} // namespace quorvale::ui
