#include "platform/graphics/pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/base/loaded_assets.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/device/process_memory.h"
#include "platform/graphics/outline_mask.h"

#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

struct Pictures::Entry {
    std::string name;
    Vector2 size;
    std::array<AtlasRegion, kScales.size()> regions;
    std::optional<AlphaMask> mask;
    std::optional<Image> made;                 // a picture added at run time, drawn at one scale
    std::array<bool, kScales.size()> drawn{};  // asked for since the last ReleaseUndrawn
    bool soft = false;                         // baked at the smallest scale alone
    // Outline masks by the scale's place in kScales and the width in quarters of a pixel.
    std::map<std::pair<size_t, int>, AtlasRegion> outlines;
};

// A picture read on a thread of its own: the thread hands over its rows a band at a time, and waits while the
// atlas has not taken the last few, so that a large picture is never held whole beside its page.
struct Pictures::Prepared {
    int entry = 0;
    size_t scale = 0;
    std::mutex lock;
    std::condition_variable changed;
    bool sized = false;
    int width = 0;
    int height = 0;
    std::deque<std::pair<int, Image>> bands;  // the first row of each, and its rows
    bool finished = false;
    bool read = false;
    std::string error;
    bool leaving = false;  // the pictures go: what is read is let go
    int filled = 0;        // rows placed in the atlas
    bool ahead = false;    // read whole for a draw to come, and placed by that draw alone
    std::thread reader;
};

namespace {

// Rows are read and placed this many at a time.
constexpr int kBandRows = 64;
// A reading thread reads narrower bands, and holds at most this many that the atlas has not taken: its rows come
// from an allocator's list of its own, which a launch's peak of memory would otherwise count on top.
constexpr int kPreparedBandRows = 16;
constexpr size_t kHeldBands = 4;

bool IsPictureName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    char previous = 0;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '-' && c != '_' && c != '/') return false;
        if (c == '/' && previous == '/') return false;
        previous = c;
    }
    return true;
}

}  // namespace

std::string PictureScaleFolder(float scale) {
    if (scale == 1.0f) return "1";
    return scale == 0.5f ? "0.5" : "0.25";
}

float AlphaMask::At(float u, float v) const {
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1) || width == 0) return 0;
    int x = std::min(static_cast<int>(u * width), width - 1);
    int y = std::min(static_cast<int>((1 - v) * height), height - 1);
    return alpha[static_cast<size_t>(y) * width + x] / 255.0f;
}

Pictures::Pictures(std::filesystem::path folder, Atlas& atlas) : _folder(std::move(folder)), _atlas(atlas) {
    // The atlas pages hold the pixels; each picture loaded into them is listed at the scales it holds.
    _assetLister = LoadedAssets::AddLister([this](std::vector<LoadedAsset>& out) {
        for (int page = 0; page < _atlas.PageCount(); ++page) {
            if (_atlas.PageReleased(page)) continue;
            const int width = _atlas.PageWidth(page), height = _atlas.PageTextureHeight(page);
            out.push_back({.kind = LoadedAssetKind::Texture,
                           .name = "atlas page " + std::to_string(page),
                           .memorySize = std::int64_t(width) * height * 4,
                           .className = "AtlasPage",
                           .width = width,
                           .height = height,
                           .format = "RGBA32"});
        }
        for (const auto& entry : _entries)
            for (size_t scale = 0; scale < kScales.size(); ++scale) {
                const AtlasRegion& region = entry->regions[scale];
                if (!region.Valid()) continue;
                out.push_back({.kind = LoadedAssetKind::Texture,
                               .name = entry->name,
                               .memorySize = std::int64_t(region.width) * region.height * 4,
                               .className = "Picture",
                               .width = region.width,
                               .height = region.height,
                               .format = "RGBA32"});
            }
    });
}

Pictures::~Pictures() {
    for (const auto& prepared : _preparing) {
        {
            std::lock_guard<std::mutex> held(prepared->lock);
            prepared->leaving = true;
        }
        prepared->changed.notify_all();
        prepared->reader.join();
    }
    LoadedAssets::RemoveLister(_assetLister);
}

std::filesystem::path Pictures::File(const std::string& name, size_t scale) const {
    return _folder / PictureScaleFolder(kScales[scale]) / (name + ".png");
}

std::optional<PictureId> Pictures::Find(std::string_view name) {
    std::string key(name);
    if (auto found = _byName.find(key); found != _byName.end()) return PictureId{found->second};
    if (!IsPictureName(name) || _missing.contains(key)) return std::nullopt;
    auto entry = std::make_unique<Entry>();
    std::optional<ImageSize> size = ReadPngSize(File(key, kScales.size() - 1));
    float unitsAPixel = 1;
    if (!size) {
        // A soft picture has its smallest scale alone.
        size = ReadPngSize(File(key, 0));
        entry->soft = true;
        unitsAPixel = 1 / kScales[0];
    }
    if (!size) {
        _missing.insert(std::move(key));
        return std::nullopt;
    }
    entry->name = key;
    entry->size = Vector2{static_cast<float>(size->width), static_cast<float>(size->height)} * unitsAPixel;
    int index = static_cast<int>(_entries.size());
    _entries.push_back(std::move(entry));
    _byName.emplace(std::move(key), index);
    return PictureId{index};
}

PictureId Pictures::Add(std::string name, Image image) {
    auto entry = std::make_unique<Entry>();
    entry->name = name;
    entry->size = Vector2{static_cast<float>(image.width), static_cast<float>(image.height)};
    entry->made = std::move(image);
    int index = static_cast<int>(_entries.size());
    _entries.push_back(std::move(entry));
    _missing.erase(name);
    _byName[std::move(name)] = index;
    return PictureId{index};
}

PictureId Pictures::Get(std::string_view name) {
    std::optional<PictureId> id = Find(name);
    Require(id.has_value(), fmt::format("there is no picture named \"{}\"", name));
    return *id;
}

const std::string& Pictures::Name(PictureId id) const {
    return _entries.at(static_cast<size_t>(id.index))->name;
}

Vector2 Pictures::Size(PictureId id) const {
    return _entries.at(static_cast<size_t>(id.index))->size;
}

const AlphaMask& Pictures::Mask(PictureId id) {
    Entry& entry = *_entries.at(static_cast<size_t>(id.index));
    if (!entry.mask) {
        AlphaMask mask;
        std::string error;
        std::optional<Image> image = entry.made ? entry.made : ReadPng(File(entry.name, 0), &error);
        if (image) {
            mask.width = image->width;
            mask.height = image->height;
            mask.alpha.resize(static_cast<size_t>(image->width) * image->height);
            for (size_t i = 0; i < mask.alpha.size(); ++i) mask.alpha[i] = image->pixels[i * 4 + 3];
        } else {
            Log::Error("[Pictures] {} has no mask: {}", entry.name, error);
        }
        entry.mask = std::move(mask);
    }
    return *entry.mask;
}

size_t Pictures::ChooseScale(const Entry& entry, float texelsPerUnit) const {
    // A need that is not a number (from a draw of no size) takes the smallest scale, not the largest.
    if (!(texelsPerUnit >= 0)) texelsPerUnit = 0;
    size_t chosen = 0;
    auto sharpEnough = [&](size_t scale) {
        if (kScales[scale] >= texelsPerUnit) return true;
        // Magnified, a little a picture that the next scale would give a page of its own, more a backdrop.
        const int width = static_cast<int>(std::ceil(entry.size.x * kScales[scale + 1]));
        const int height = static_cast<int>(std::ceil(entry.size.y * kScales[scale + 1]));
        if (!_atlas.TakesAPageOfItsOwn(width, height)) return false;
        const bool backdrop = width > _atlas.PageSize() || height > _atlas.PageSize();
        return kScales[scale] * (backdrop ? kMostMagnifiedBackdrop : kMostMagnified) >= texelsPerUnit;
    };
    while (!entry.soft && chosen + 1 < kScales.size() && !sharpEnough(chosen)) ++chosen;
    return chosen;
}

const AtlasRegion& Pictures::Region(PictureId id, float texelsPerUnit, float* scale) {
    Entry& entry = *_entries.at(static_cast<size_t>(id.index));
    if (entry.made) {
        if (scale) *scale = 1;
        entry.drawn[0] = true;
        if (!entry.regions[0].Valid()) {
            entry.regions[0] = _atlas.Add(*entry.made);
            if (!_atlas.PageShared(entry.regions[0].page)) _ownPages.push_back({id.index, 0, -1});
        }
        return entry.regions[0];
    }
    const size_t chosen = ChooseScale(entry, texelsPerUnit);
    if (scale) *scale = kScales[chosen];
    if (_noted && !entry.regions[chosen].Valid()) _noted->push_back({entry.name, chosen});
    entry.drawn[chosen] = true;
    AtlasRegion& region = entry.regions[chosen];
    // A picture being prepared is placed whole now, from the rows its thread has read and is still reading.
    for (auto prepared = _preparing.begin(); prepared != _preparing.end(); ++prepared) {
        if ((*prepared)->entry != id.index || (*prepared)->scale != chosen) continue;
        int unbounded = std::numeric_limits<int>::max();
        Place(**prepared, unbounded, true);
        LetGo(prepared);
        return region;
    }
    if (!region.Valid()) {
        // Read a band at a time straight into the atlas: a background is never held whole beside its page.
        std::string error;
        int filled = 0;
        const bool read = ReadPngBands(
            File(entry.name, chosen), kBandRows, [&](int width, int height) { region = _atlas.Reserve(width, height); },
            [&](int firstRow, Image rows) {
                filled = firstRow + rows.height;
                _atlas.Fill(region, firstRow, std::move(rows));
            },
            &error);
        if (!read) LeaveUnread(entry, region, filled, error);
        if (!_atlas.PageShared(region.page)) _ownPages.push_back({id.index, chosen, -1});
    }
    return region;
}

void Pictures::ReleaseUndrawn(double now) {
    std::erase_if(_ownPages, [&](OwnPage& own) {
        Entry& entry = *_entries[static_cast<size_t>(own.entry)];
        if (std::exchange(entry.drawn[own.scale], false) || own.lastDrawn < 0) {
            own.lastDrawn = now;
            return false;
        }
        if (now - own.lastDrawn < kKeepUndrawnSeconds) return false;
        AtlasRegion& region = entry.regions[own.scale];
        _atlas.Release(region.page);
        region = {};
        return true;
    });
}

void Pictures::LeaveUnread(const Entry& entry, AtlasRegion& region, int filled, const std::string& error) {
    // A damaged bake shows as an empty picture (or its rows read so far) rather than ending the game.
    Log::Error("[Pictures] {} cannot be read: {}", entry.name, error);
    if (!region.Valid())
        region = _atlas.Add(Image(1, 1));
    else if (filled < region.height)
        _atlas.Fill(region, filled, Image(region.width, region.height - filled));
}

void Pictures::Prepare(PictureId id, float texelsPerUnit) {
    if (!_preparingAllowed || id.None()) return;
    const Entry& entry = *_entries.at(static_cast<size_t>(id.index));
    if (entry.made) return;
    const size_t chosen = ChooseScale(entry, texelsPerUnit);
    if (entry.regions[chosen].Valid()) return;
    for (const auto& prepared : _preparing)
        if (prepared->entry == id.index && prepared->scale == chosen) {
            // Read ahead already: it is placed a few bands a frame from now on, as any picture prepared.
            std::lock_guard<std::mutex> held(prepared->lock);
            prepared->ahead = false;
            return;
        }
    StartReading(id.index, chosen, false);
}

void Pictures::StartReading(int index, size_t scale, bool ahead) {
    const Entry& entry = *_entries.at(static_cast<size_t>(index));
    auto made = std::make_unique<Prepared>();
    made->entry = index;
    made->scale = scale;
    made->ahead = ahead;
    Prepared* prepared = made.get();
    prepared->reader = std::thread([prepared, file = File(entry.name, scale)] {
        std::string error;
        const bool read = ReadPngBands(
            file, kPreparedBandRows,
            [prepared](int width, int height) {
                std::lock_guard<std::mutex> held(prepared->lock);
                prepared->sized = true;
                prepared->width = width;
                prepared->height = height;
                prepared->changed.notify_all();
            },
            [prepared](int firstRow, Image rows) {
                std::unique_lock<std::mutex> held(prepared->lock);
                prepared->changed.wait(held, [prepared] {
                    return prepared->leaving || prepared->ahead || prepared->bands.size() < kHeldBands;
                });
                if (!prepared->leaving) prepared->bands.emplace_back(firstRow, std::move(rows));
                prepared->changed.notify_all();
            },
            &error);
        std::lock_guard<std::mutex> held(prepared->lock);
        prepared->finished = true;
        prepared->read = read;
        prepared->error = std::move(error);
        prepared->changed.notify_all();
    });
    _preparing.push_back(std::move(made));
}

void Pictures::NoteDrawn() {
    _noted.emplace();
}

std::vector<Pictures::Drawn> Pictures::TakeNoted() {
    std::vector<Drawn> noted = _noted.value_or(std::vector<Drawn>{});
    _noted.reset();
    return noted;
}

void Pictures::ReadAhead(const std::vector<Drawn>& pictures) {
    if (!_preparingAllowed) return;
    for (const Drawn& picture : pictures) {
        const std::optional<PictureId> id = Find(picture.name);
        if (!id || picture.scale >= kScales.size()) continue;
        const Entry& entry = *_entries[static_cast<size_t>(id->index)];
        // A soft picture has its smallest scale alone.
        if (entry.made || (entry.soft && picture.scale != 0) || entry.regions[picture.scale].Valid()) continue;
        const bool reading = std::any_of(_preparing.begin(), _preparing.end(), [&](const auto& prepared) {
            return prepared->entry == id->index && prepared->scale == picture.scale;
        });
        if (!reading) StartReading(id->index, picture.scale, true);
    }
}

void Pictures::DropReadAhead() {
    bool dropped = false;
    for (auto prepared = _preparing.begin(); prepared != _preparing.end();) {
        if (!(*prepared)->ahead) {
            ++prepared;
            continue;
        }
        {
            std::lock_guard<std::mutex> held((*prepared)->lock);
            (*prepared)->leaving = true;
        }
        (*prepared)->changed.notify_all();
        (*prepared)->reader.join();
        prepared = _preparing.erase(prepared);
        dropped = true;
    }
    if (dropped) ProcessMemory::ReturnFreeMemory();
}

void Pictures::PlacePrepared(int bands) {
    for (size_t i = 0; i < _preparing.size() && bands > 0;) {
        Prepared& prepared = *_preparing[i];
        if (prepared.ahead) {
            ++i;
            continue;
        }
        if (!Place(prepared, bands, false)) {
            ++i;
            continue;
        }
        LetGo(_preparing.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Pictures::LetGo(std::vector<std::unique_ptr<Prepared>>::iterator prepared) {
    (*prepared)->reader.join();
    // Whole, a picture on a page of its own may let it go as a loaded one does, once no draw asks for it.
    const Prepared& placed = **prepared;
    const AtlasRegion& region = _entries[static_cast<size_t>(placed.entry)]->regions[placed.scale];
    if (region.Valid() && !_atlas.PageShared(region.page)) _ownPages.push_back({placed.entry, placed.scale, -1});
    _preparing.erase(prepared);
    // The rows went through the reading threads' own free lists, which the allocator would otherwise keep.
    if (_preparing.empty()) ProcessMemory::ReturnFreeMemory();
}

bool Pictures::Place(Prepared& prepared, int& bands, bool wait) {
    const Entry& entry = *_entries.at(static_cast<size_t>(prepared.entry));
    AtlasRegion& region = _entries.at(static_cast<size_t>(prepared.entry))->regions[prepared.scale];
    std::unique_lock<std::mutex> held(prepared.lock);
    for (;;) {
        if (wait)
            prepared.changed.wait(held, [&] {
                return prepared.finished || !prepared.bands.empty() || (prepared.sized && !region.Valid());
            });
        if (prepared.sized && !region.Valid()) region = _atlas.Reserve(prepared.width, prepared.height);
        while (!prepared.bands.empty() && bands > 0) {
            auto [firstRow, rows] = std::move(prepared.bands.front());
            prepared.bands.pop_front();
            prepared.changed.notify_all();
            // The thread reads on while the rows go to the atlas.
            held.unlock();
            const int reached = firstRow + rows.height;
            _atlas.Fill(region, firstRow, std::move(rows));
            held.lock();
            prepared.filled = reached;
            --bands;
        }
        if (prepared.finished && prepared.bands.empty()) break;
        if (!wait || bands <= 0) return false;
    }
    if (!prepared.read) LeaveUnread(entry, region, prepared.filled, prepared.error);
    return true;
}

const AtlasRegion& Pictures::OutlineRegion(PictureId id, float scale, float width, int& pad) {
    Entry& entry = *_entries.at(static_cast<size_t>(id.index));
    size_t chosen = 0;
    while (!entry.made && !entry.soft && chosen + 1 < kScales.size() && kScales[chosen] < scale) ++chosen;
    const int quarters = std::clamp(static_cast<int>(std::lround(width * 4)), 1, static_cast<int>(kWidestOutline * 4));
    const float pixels = static_cast<float>(quarters) / 4;
    pad = OutlineMaskPad(pixels);
    AtlasRegion& region = entry.outlines[{chosen, quarters}];
    if (!region.Valid()) {
        std::string error;
        std::optional<Image> picture = entry.made ? entry.made : ReadPng(File(entry.name, chosen), &error);
        if (picture) {
            region = _atlas.Add(OutlineMask(*picture, pixels));
        } else {
            // As for a damaged picture: no outline rather than no game.
            Log::Error("[Pictures] {} has no outline: {}", entry.name, error);
            region = _atlas.Add(Image(1 + 2 * pad, 1 + 2 * pad));
        }
    }
    return region;
}
