/*
 * Puts a thin layer between SQLite and its default file system, so that a test can make writes
 * fail on demand. SQLite opens a file through Open, which opens the real one behind it and hands
 * back a method table that forwards each call, with Write alone consulting a budget first. The
 * budget and the failure count are static and shared by every file opened this way. The
 * constructor makes the layer SQLite's default, so it has to exist before the database is opened,
 * and only one may live at a time.
 */
#include "failing_disk.h"

#include <sqlite3.h>

namespace {

// -1 lets every write through; otherwise the number of writes still allowed.
int gBudget = -1;
int gFailures = 0;
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;
sqlite3_io_methods gMethods;

// SQLite sees only a pointer to base, which must stay the first member for the casts to hold. The
// real file's own data follows directly behind this struct.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// After FailAfter(2) two writes pass, taking the budget from 2 to 0, and the third returns
// SQLITE_FULL without touching the file. The budget then stays at 0, so later writes fail too
// until Heal. A budget of -1 is never counted down.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (gBudget == 0) {
        ++gFailures;
        return SQLITE_FULL;
    }
    if (gBudget > 0) --gBudget;
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}

// Closes the real file and frees nothing: SQLite owns the memory that holds both.
int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int Size(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int Control(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int Characteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// The shared-memory calls serve write-ahead logging. What goes through that memory does not pass
// Write and uses up no budget.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int remove) {
    return Real(f)->pMethods->xShmUnmap(Real(f), remove);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    // Points just past the wrapper, into the extra room that szOsFile asked SQLite to allocate.
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->base.pMethods = nullptr;
    int result = gReal->xOpen(gReal, name, wrapper->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. The table is
    // therefore installed only if the real file has one, or Close would follow a null pointer.
    if (wrapper->real->pMethods) wrapper->base.pMethods = &gMethods;
    return result;
}

}  // namespace

FailingDisk::FailingDisk() {
    gReal = sqlite3_vfs_find(nullptr);
    // Starts as a copy, so that deleting, path handling, time and the rest stay the real system's.
    gVfs = *gReal;
    gVfs.zName = "failing-disk";
    // Room for the wrapper and the real file together in one block.
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = Open;
    gMethods = {.iVersion = 3,
                .xClose = Close,
                .xRead = Read,
                .xWrite = Write,
                .xTruncate = Truncate,
                .xSync = Sync,
                .xFileSize = Size,
                .xLock = Lock,
                .xUnlock = Unlock,
                .xCheckReservedLock = CheckLock,
                .xFileControl = Control,
                .xSectorSize = SectorSize,
                .xDeviceCharacteristics = Characteristics,
                .xShmMap = ShmMap,
                .xShmLock = ShmLock,
                .xShmBarrier = ShmBarrier,
                .xShmUnmap = ShmUnmap,
                .xFetch = Fetch,
                .xUnfetch = Unfetch};
    // The 1 makes it the default, so code that opens a database without naming a file system gets
    // this one.
    sqlite3_vfs_register(&gVfs, 1);
    // The statics outlive any one object, so what an earlier test left behind is cleared here.
    Heal();
    gFailures = 0;
}

FailingDisk::~FailingDisk() {
    sqlite3_vfs_unregister(&gVfs);
    // Registering a known file system again is allowed, and with 1 it becomes the default once
    // more.
    sqlite3_vfs_register(gReal, 1);
}

// With 0 the very next write fails.
void FailingDisk::FailAfter(int writes) {
    gBudget = writes;
}
// Leaves the failure count alone, so it can still be read afterwards.
void FailingDisk::Heal() {
    gBudget = -1;
}
int FailingDisk::Failures() const {
    return gFailures;
}
