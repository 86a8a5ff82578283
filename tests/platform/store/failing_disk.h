#pragma once
// While one lives, SQLite writes through a file system of the test's own over the real one, which can be told to
// fail every write from some point on, as a full disk does.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Lets this many more writes through, then fails the rest.
    void FailAfter(int writes);
    // Lets every write through again.
    void Heal();
    // Writes failed so far.
    int Failures() const;
};
