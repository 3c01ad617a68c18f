// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
//
// The memory of a running Windows process as Windows accounts it, for
// bench/startup_wine.sh: started beside the program in the same Wine prefix,
// it finds the process by its program file's name and prints, in KiB,
//   working_set=N private_working_set=N commit=N
// The working set is every page resident for the process, shared DLL pages
// included; the private working set only the resident pages that no other
// process can share (Task Manager's "Memory" column); the commit is the
// private memory charged to the process, resident or not (its "Commit
// size"). A figure that cannot be had is printed as "-". Ends with status 1
// if no such process runs.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <vector>

namespace {

// Windows 10 21H2 added the private working set to the counters; the
// compiler's headers predate it.
struct MemoryCounters2 {
    PROCESS_MEMORY_COUNTERS_EX counters;
    SIZE_T privateWorkingSetSize;
    SIZE_T sharedCommitUsage;
};

bool UnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

DWORD ProcessIdByName(const wchar_t *programFile)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, programFile) == 0)
            found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

// Before Windows 10 21H2 the private working set is counted page by page
// from the working set list, as Task Manager did.
std::optional<SIZE_T> PrivateWorkingSetFromList(HANDLE process)
{
    std::vector<ULONG_PTR> list(4096);
    while (!QueryWorkingSet(process, list.data(), DWORD(list.size() * sizeof(ULONG_PTR)))) {
        if (GetLastError() != ERROR_BAD_LENGTH || list.size() > (ULONG_PTR(1) << 26))
            return std::nullopt;
        list.resize(list.size() * 2);
    }
    const auto *info = reinterpret_cast<const PSAPI_WORKING_SET_INFORMATION *>(list.data());
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    SIZE_T privatePages = 0;
    for (ULONG_PTR page = 0; page < info->NumberOfEntries; ++page)
        privatePages += info->WorkingSetInfo[page].Shared ? 0 : 1;
    return privatePages * system.dwPageSize;
}

// Wine leaves the commit counter empty; its committed private regions,
// summed, are the same charge.
SIZE_T CommittedPrivateRegions(HANDLE process)
{
    SIZE_T committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto *address = static_cast<const char *>(nullptr);
         VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char *>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            committed += region.RegionSize;
    }
    return committed;
}

struct ProcessMemory {
    SIZE_T workingSet;
    std::optional<SIZE_T> privateWorkingSet;
    SIZE_T commit;
};

std::optional<ProcessMemory> MemoryOf(HANDLE process)
{
    // Asked for the newer counters first, then for those every Windows has.
    MemoryCounters2 memory{};
    auto *counters = reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&memory);
    if (!GetProcessMemoryInfo(process, counters, sizeof memory) &&
        !GetProcessMemoryInfo(process, counters, sizeof memory.counters))
        return std::nullopt;
    if (UnderWine()) {
        // Wine has no working set list; it fills the page file usage with
        // the process's resident private pages, which is the private working
        // set.
        return ProcessMemory{memory.counters.WorkingSetSize, memory.counters.PagefileUsage,
                             CommittedPrivateRegions(process)};
    }
    // A running process always has private pages resident: zero means that
    // this Windows predates the field.
    return ProcessMemory{memory.counters.WorkingSetSize,
                         memory.privateWorkingSetSize ? memory.privateWorkingSetSize
                                                      : PrivateWorkingSetFromList(process),
                         memory.counters.PrivateUsage};
}

void PrintKibibytes(const char *name, std::optional<SIZE_T> bytes)
{
    if (bytes)
        std::printf(" %s=%llu", name, static_cast<unsigned long long>(*bytes / 1024));
    else
        std::printf(" %s=-", name);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: memory_probe PROGRAM.exe\n");
        return 2;
    }
    const DWORD processId = ProcessIdByName(argv[1]);
    const HANDLE process =
        processId ? OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId) : nullptr;
    if (!process) {
        std::fprintf(stderr, "memory_probe: no running %ls\n", argv[1]);
        return 1;
    }
    const std::optional<ProcessMemory> memory = MemoryOf(process);
    CloseHandle(process);
    if (!memory) {
        std::fprintf(stderr, "memory_probe: no memory counters for %ls\n", argv[1]);
        return 1;
    }
    PrintKibibytes("working_set", memory->workingSet);
    PrintKibibytes("private_working_set", memory->privateWorkingSet);
    PrintKibibytes("commit", memory->commit);
    std::printf("\n");
    return 0;
}
