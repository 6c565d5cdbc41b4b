// wine_font_substitutes.cpp: under Wine, Qt told of the font substitutes in Wine's registry.
#include "platform/windows/wine_font_substitutes.h"

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <iterator>

#include <windows.h>

#include "platform/windows/under_wine.h"

namespace quorvale::ui {

void followWineFontSubstitutes() {
    if (!runsUnderWine()) {
        return;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                      L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return;
    }
    wchar_t name[256];
    wchar_t value[256];
    for (DWORD index = 0;; ++index) {
        // Both lengths are in and out: each call overwrites them with what it read, so they are
        // set anew for every entry. The name's counts characters, the value's bytes.
        DWORD nameLength = DWORD(std::size(name));
        // One character is held back for the terminator written below, as registry strings may
        // lack one: at most 510 of 512 bytes are filled, so the index reaches 255 at most.
        DWORD valueBytes = sizeof(value) - sizeof(wchar_t);
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(value), &valueBytes);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        // An entry too long for the buffers fails with ERROR_MORE_DATA and is passed over; the
        // index still moves on.
        if (status != ERROR_SUCCESS || type != REG_SZ) {
            continue;
        }
        value[valueBytes / sizeof(wchar_t)] = L'\0';
        const QString family = QString::fromWCharArray(name, int(nameLength));
        const QString substitute = QString::fromWCharArray(value);
        // "Arial CE,238" and the like name a face for one character set: not a family name.
        if (!family.contains(QLatin1Char(',')) && !substitute.contains(QLatin1Char(','))) {
            QFont::insertSubstitution(family, substitute);
        }
    }
    RegCloseKey(key);
}

void applyWineSubstituteToApplicationFont() {
    if (!runsUnderWine()) {
        return;
    }
    QFont font = QGuiApplication::font();
    const QString family = font.families().value(0, font.family());
    // Relies on followWineFontSubstitutes() having filled Qt's table; a family without an entry
    // comes back unchanged, and the font is then left alone.
    const QString substitute = QFont::substitute(family);
    if (substitute.compare(family, Qt::CaseInsensitive) != 0) {
        // Replaces the whole list, so the substitute comes first; size and weight stay.
        font.setFamilies({substitute});
        QGuiApplication::setFont(font);
    }
}

} // namespace quorvale::ui
