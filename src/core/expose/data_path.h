#pragma once
// The address of one value inside an object graph, as a sequence of steps from a root: a step is a member name or
// an index. Its text form reads a.b[2].c.
//
//     DataPath path("levels[3].stars");
//     path._pFullPath();                       // "levels[3].stars"
//     DataPath::Combine(path, "bonus")         // levels[3].stars.bonus
//     DataPath::GetParent(path)                // levels[3]
//
// Parsing accepts every text: spaces vanish, "." and "[" separate, a piece that reads as a 32-bit integer is an
// index (so a.2 is a[2]) and anything else a member name (so a[x] is a.x). A path cannot be changed once made; the
// combining operations return new paths. Consumers take the read-only view `IDataPathReadOnly`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataPath;

class IDataPathReadOnly {
public:
    virtual ~IDataPathReadOnly() = default;

    // One text per step: the member name, or for an index step the index as it was written.
    virtual const std::vector<std::string>& _pElements() const = 0;
    // One entry per step: none for a member step, the index for an index step.
    virtual const std::vector<std::optional<int>>& _pIndices() const = 0;
    virtual const std::string& _pFullPath() const = 0;
    // The steps from `startIndex` on, `length` of them (all when negative). A start past the end gives the empty
    // path; a negative start is a programming error.
    virtual DataPath Subpath(int startIndex, int length = -1) const = 0;
};

class DataPath : public IDataPathReadOnly {
public:
    DataPath() = default;
    explicit DataPath(std::string_view pathStr);
    explicit DataPath(int idx);
    explicit DataPath(const IDataPathReadOnly& srcPath);
    DataPath(const DataPath& srcPath) = default;
    DataPath& operator=(const DataPath&) = default;

    bool _pIsEmpty() const { return _elements.empty(); }
    const std::vector<std::string>& _pElements() const override { return _elements; }
    const std::vector<std::optional<int>>& _pIndices() const override { return _indices; }
    const std::string& _pFullPath() const override { return _fullPath; }
    DataPath Subpath(int startIndex, int length = -1) const override;
    virtual std::string ToString() const { return _fullPath; }

    static DataPath Combine(const IDataPathReadOnly& path, std::string_view newElements);
    static DataPath Combine(const IDataPathReadOnly& path, int newIndex);
    // A null `otherPath` adds nothing.
    static DataPath Combine(const IDataPathReadOnly& path, const IDataPathReadOnly* otherPath);
    static DataPath Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath) {
        return Combine(path, &otherPath);
    }
    static DataPath GetParent(const IDataPathReadOnly& path);

    // The index that a piece of path text names, when it reads as a 32-bit integer.
    static std::optional<int> ParseIndex(std::string_view piece);

private:
    void AppendParsed(std::string_view text);
    void AppendMember(std::string name);
    void AppendIndex(int index, std::string text);
    void AppendStep(const std::string& text, std::optional<int> index);
    void RemoveLast();

    std::vector<std::string> _elements;
    std::vector<std::optional<int>> _indices;
    std::string _fullPath;
};
