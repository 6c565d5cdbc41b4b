// tst_delay_load_helper.cpp: the game's delay-load helper (src/app/windows_delay_load_helper.cpp)
// resolving an import through a table that is read-only, as Debian 13's linker leaves the
// program's import table. The C runtime's helper wrote into that table as it was, and the
// program ended with a page fault at its first call into the DLL.
#include <QtTest>

#include <windows.h>

// winmm's timeGetTime, loaded when first called (this test is linked as the game is, with
// cmake/windows_delay_load.cmake), and its import table entry, which the helper fills then.
extern "C" __declspec(dllimport) DWORD WINAPI timeGetTime();
extern "C" void* __imp_timeGetTime;

class TestDelayLoadHelper : public QObject {
    Q_OBJECT

private slots:
    void firstCallResolvesThroughReadOnlyTable() {
        // The premise: nothing has called into winmm yet, so the entry is unresolved.
        QVERIFY(GetModuleHandleW(L"winmm.dll") == nullptr);
        DWORD protection = 0;
        QVERIFY(VirtualProtect(&__imp_timeGetTime, sizeof(void*), PAGE_READONLY, &protection));

        QVERIFY(timeGetTime() > 0);

        const HMODULE winmm = GetModuleHandleW(L"winmm.dll");
        QVERIFY(winmm != nullptr);
        QCOMPARE(__imp_timeGetTime, reinterpret_cast<void*>(GetProcAddress(winmm, "timeGetTime")));
        // The table is left as protected as it was found.
        MEMORY_BASIC_INFORMATION page{};
        QVERIFY(VirtualQuery(&__imp_timeGetTime, &page, sizeof(page)) != 0);
        QCOMPARE(page.Protect, DWORD(PAGE_READONLY));
        // Later calls go straight through the entry.
        QVERIFY(timeGetTime() > 0);
    }
};

QTEST_APPLESS_MAIN(TestDelayLoadHelper)
#include "tst_delay_load_helper.moc"
