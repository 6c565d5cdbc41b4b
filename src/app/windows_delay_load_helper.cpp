// windows_delay_load_helper.cpp: resolves an import the game loads when first called
// (cmake/windows_delay_load.cmake), in place of the C runtime's helper. That one writes the
// function's address into the import table as it is: binutils 2.44 (Debian 13) makes that table
// read-only, so the first call into a delay-loaded DLL ended the game with a page fault (binutils
// 2.40, Debian 12, leaves it writable). This one lifts the protection of the one entry it writes,
// as Windows' own loader does for the tables it fills.
#include <windows.h>

#include <delayimp.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// The descriptor's fields are offsets from the program's base (dlattrRva), as dlltool writes
// them, or addresses.
template <typename T> T* field(PCImgDelayDescr descriptor, RVA value) {
    if (descriptor->grAttrs & dlattrRva) {
        return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(&__ImageBase) + value);
    }
    return reinterpret_cast<T*>(static_cast<ULONG_PTR>(value));
}

// Writes a pointer-sized value where the table may be read-only.
template <typename T> void writeProtected(T* slot, T value) {
    DWORD protection = 0;
    const bool lifted = VirtualProtect(slot, sizeof(T), PAGE_READWRITE, &protection) != 0;
    *slot = value;
    if (lifted) {
        VirtualProtect(slot, sizeof(T), protection, &protection);
    }
}

// As the C runtime's helper fails: an error of the delay-load facility (0x6D), "module not
// found" or "procedure not found" (0xC06D007E, 0xC06D007F), which nothing in the game catches.
[[noreturn]] void fail(DWORD error) {
    constexpr DWORD kDelayLoadFacility = 0x6D;
    RaiseException(ERROR_SEVERITY_ERROR | (kDelayLoadFacility << 16) | error, 0, 0, nullptr);
    ExitProcess(1); // not reached
}

} // namespace

extern "C" FARPROC WINAPI __delayLoadHelper2(PCImgDelayDescr descriptor, FARPROC* entry) {
    auto* module = field<HMODULE>(descriptor, descriptor->rvaHmod);
    HMODULE loaded = *module;
    if (loaded == nullptr) {
        loaded = LoadLibraryA(field<const char>(descriptor, descriptor->rvaDLLName));
        if (loaded == nullptr) {
            fail(ERROR_MOD_NOT_FOUND);
        }
        writeProtected(module, loaded);
    }
    // The entry's twin in the table of names says which function it stands for.
    const FARPROC* table = field<FARPROC>(descriptor, descriptor->rvaIAT);
    const auto* names = field<const IMAGE_THUNK_DATA>(descriptor, descriptor->rvaINT);
    const IMAGE_THUNK_DATA& name = names[entry - table];
    const FARPROC function =
        IMAGE_SNAP_BY_ORDINAL(name.u1.Ordinal)
            ? GetProcAddress(loaded, MAKEINTRESOURCEA(IMAGE_ORDINAL(name.u1.Ordinal)))
            : GetProcAddress(
                  loaded,
                  field<const IMAGE_IMPORT_BY_NAME>(descriptor, RVA(name.u1.AddressOfData))->Name);
    if (function == nullptr) {
        fail(ERROR_PROC_NOT_FOUND);
    }
    writeProtected(entry, function);
    return function;
}
