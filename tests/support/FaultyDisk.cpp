/*
 * Wraps SQLite's default VFS in one that can refuse opens, writes, syncs, truncations and
 * deletions. SQLite calls the functions in METHODS for an open file and those set in MakeDisk for
 * the disk as a whole, and each either refuses or passes the call on to the real VFS. A FaultyDisk
 * has no members of its own: it sets and reads the one global Disk that these functions consult.
 * Only one should therefore live at a time, as a second would reset the first one's settings.
 */
#include "FaultyDisk.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include <sqlite3.h>

namespace engine {
namespace {

// What the disk holds and lets through. The files opened while no FaultyDisk lives are passed through
// as they are, since the stand-in stays registered once it has been: a connection may outlive a test.
struct Disk {
    sqlite3_vfs* real = nullptr;
    // Every file that was opened through it, for as long as it lies on the real disk.
    std::set<std::string> names;
    // Those with writes that a power cut would lose.
    std::set<std::string> unsynced;
    std::uintmax_t limit = FaultyDisk::UNLIMITED;
    std::uintmax_t most = 0;
    FaultyDisk::Fault fault = FaultyDisk::Fault::NONE;
    int refused = 0;
    bool active = false;

    // Asks the real disk anew each time. A file that has been deleted keeps its name in the set
    // but counts as 0; the check is needed because file_size returns the largest possible number
    // when it fails.
    std::uintmax_t Used() const {
        std::uintmax_t used = 0;
        for (const std::string& name : names) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(name, error);
            used += error ? 0 : size;
        }
        return used;
    }
};

Disk disk;

// Laid over the szOsFile bytes that SQLite sets aside for each open file. The base has to come
// first, since SQLite knows the object only as a sqlite3_file and Of casts it back.
struct File {
    sqlite3_file base;
    // A pointer, as SQLite hands over raw memory in which no constructor runs. Open creates the
    // string and Close deletes it.
    std::string* name;
    // The real file follows, in the room that the real disk asks for.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

int Refuse(int code) {
    ++disk.refused;
    return code;
}

bool IsReadOnly() {
    return disk.active && disk.fault == FaultyDisk::Fault::READ_ONLY;
}

int FaultCode() {
    return disk.fault == FaultyDisk::Fault::FULL ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Of(file)->Real();
    const int result = real->pMethods->xClose(real);
    delete Of(file)->name;
    return result;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xRead(real, buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File& shim = *Of(file);
    if (disk.active) {
        sqlite3_int64 size = 0;
        shim.Real()->pMethods->xFileSize(shim.Real(), &size);
        // A fault refuses even a write that stays within the file, whereas the limit refuses only
        // growth.
        if (disk.fault != FaultyDisk::Fault::NONE) {
            return Refuse(FaultCode());
        }
        // Only bytes past the present end count. In a file of 8192 bytes, writing 4096 at offset
        // 8192 grows it by 4096, and at offset 4096 by 0.
        const auto growth = static_cast<std::uintmax_t>(std::max<sqlite3_int64>(offset + amount - size, 0));
        // The limit is compared with the growth first, because the subtraction would wrap around
        // below zero. With a limit of 10000 and a growth of 4096, the write passes while at most
        // 5904 bytes are in use.
        if (growth > 0 && (disk.limit < growth || disk.Used() > disk.limit - growth)) {
            return Refuse(SQLITE_FULL);
        }
    }
    const int result = shim.Real()->pMethods->xWrite(shim.Real(), buffer, amount, offset);
    if (result == SQLITE_OK && disk.active) {
        disk.most = std::max(disk.most, disk.Used());
        disk.unsynced.insert(*shim.name);
    }
    return result;
}

// Of the faults only BROKEN fails a sync. The file then stays among the unsynced, as it does when
// the real sync fails.
int Sync(sqlite3_file* file, int flags) {
    if (disk.active && disk.fault == FaultyDisk::Fault::BROKEN) {
        return Refuse(SQLITE_IOERR_FSYNC);
    }
    sqlite3_file* real = Of(file)->Real();
    const int result = real->pMethods->xSync(real, flags);
    if (result == SQLITE_OK) {
        disk.unsynced.erase(*Of(file)->name);
    }
    return result;
}

// Refused only when read-only; a full or broken disk still lets files be cut.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (IsReadOnly()) {
        return Refuse(SQLITE_IOERR_TRUNCATE);
    }
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xTruncate(real, size);
}

// The rest goes straight to the real file.
template <auto Method, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = Of(file)->Real();
    // Method points to a member of the table, so the function is taken from the real file's own
    // table at each call.
    return (real->pMethods->*Method)(real, arguments...);
}

int SectorSize(sqlite3_file* file) {
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xSectorSize(real);
}

int DeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = Of(file)->Real();
    return real->pMethods->xDeviceCharacteristics(real);
}

// Returns nothing, so Forward, which returns an int, cannot take its place.
void ShmBarrier(sqlite3_file* file) {
    sqlite3_file* real = Of(file)->Real();
    real->pMethods->xShmBarrier(real);
}

// Version 2 tells SQLite that the shared memory functions, which a write-ahead log uses, are
// there. It looks for xFetch and xUnfetch only from version 3, so they can be null.
const sqlite3_io_methods METHODS = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& shim = *Of(file);
    // Stays null until the open has succeeded, which tells SQLite that there is nothing to close
    // after a failure.
    shim.base.pMethods = nullptr;
    // As the real disk does when it may not write: it opens what is there for reading, and makes nothing.
    if (IsReadOnly() && (flags & SQLITE_OPEN_READWRITE) != 0) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int result = disk.real->xOpen(disk.real, name, shim.Real(), flags, outFlags);
    if (result != SQLITE_OK) {
        return IsReadOnly() ? Refuse(SQLITE_CANTOPEN) : result;
    }
    // SQLite gives no name for a temporary file. It is then kept as an empty one, which adds
    // nothing to Used().
    shim.name = new std::string(name ? name : "");
    disk.names.insert(*shim.name);
    shim.base.pMethods = &METHODS;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (IsReadOnly()) {
        return Refuse(SQLITE_IOERR_DELETE);
    }
    // A deleted file has no writes left to lose.
    disk.unsynced.erase(name);
    return disk.real->xDelete(disk.real, name, syncDirectory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return disk.real->xAccess(disk.real, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return disk.real->xFullPathname(disk.real, name, size, out);
}

int Randomness(sqlite3_vfs*, int size, char* out) {
    return disk.real->xRandomness(disk.real, size, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return disk.real->xSleep(disk.real, microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return disk.real->xCurrentTime(disk.real, now);
}

int LastError(sqlite3_vfs*, int size, char* out) {
    return disk.real->xGetLastError(disk.real, size, out);
}

sqlite3_vfs MakeDisk() {
    // Has to come before the registration: after it the default is this shim, which would then
    // forward to itself.
    disk.real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs shim{};
    shim.iVersion = 1;
    // Room for both objects, ours and the real one behind it, where Real() looks.
    shim.szOsFile = static_cast<int>(sizeof(File)) + disk.real->szOsFile;
    shim.mxPathname = disk.real->mxPathname;
    shim.zName = "faulty";
    shim.xOpen = Open;
    shim.xDelete = Delete;
    shim.xAccess = Access;
    shim.xFullPathname = FullPathname;
    shim.xRandomness = Randomness;
    shim.xSleep = Sleep;
    shim.xCurrentTime = CurrentTime;
    shim.xGetLastError = LastError;
    return shim;
}

// SQLite keeps the pointer that it is given.
void Register() {
    static sqlite3_vfs vfs = MakeDisk();
    if (sqlite3_vfs_find(nullptr) != &vfs) {
        // The 1 makes it the default, so that connections which name no VFS go through it.
        sqlite3_vfs_register(&vfs, 1);
    }
}

// From the start, so that it also holds the files that a test opens before it asks for faults.
[[maybe_unused]] const bool REGISTERED = (Register(), true);

} // namespace

FaultyDisk::FaultyDisk() {
    disk.limit = UNLIMITED;
    disk.fault = Fault::NONE;
    disk.refused = 0;
    // Starts from what earlier files still take, since their names are kept from one FaultyDisk to
    // the next.
    disk.most = disk.Used();
    disk.unsynced.clear();
    disk.active = true;
}

// The limit and the fault may stay set, as they are heeded only while active. Files still open go
// on through the shim.
FaultyDisk::~FaultyDisk() {
    disk.active = false;
}

void FaultyDisk::LimitTo(std::uintmax_t bytes) {
    disk.limit = bytes;
}

void FaultyDisk::Fail(Fault fault) {
    disk.fault = fault;
}

std::uintmax_t FaultyDisk::Used() const {
    return disk.Used();
}

std::uintmax_t FaultyDisk::MostUsed() const {
    return disk.most;
}

int FaultyDisk::Refused() const {
    return disk.refused;
}

std::set<std::string> FaultyDisk::Unsynced() const {
    std::set<std::string> names;
    for (const std::string& name : disk.unsynced) {
        // Without the folder, so files of the same name in different folders come out as one.
        names.insert(std::filesystem::path(name).filename());
    }
    return names;
}

} // namespace engine
