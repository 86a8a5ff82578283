#pragma once
// A chapter's map: its landscape in passes of ten levels, one above the other, each with its markers along the
// path, and the land running on above the last one into the sky. One template per chapter, named by the chapter's map
// address, builds it; the map screen loads it each time it shows and lets it go when it exits. Beside the path lie the
// spots where the running season's collectables may wait for the player.
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Chapter;
class MapLevelMarker;
class MapPass;
class MapScreenCollectable;
struct EventSeason;

class ScreenMap_Content : public Component {
public:
    std::string _chapterId;
    std::vector<MapPass*> _passes;

    const Chapter* _pChapter() const { return _chapter; }
    // The marker of a level index, or none (the lookups log why).
    MapLevelMarker* GetMapMarker(int levelIdx) const;
    MapPass* GetPass(int passIdx) const;

    // Registers the template of the chapter's map, named by its map address, unless it exists.
    static void EnsureTemplate(const Chapter& chapter);

    // Lays the season's waiting collectables on free spots of the map, those nearest the current level first.
    void AddEventSeasonCollectables(const EventSeason& eventSeason);
    const std::vector<MapScreenCollectable*>& _pCollectables() const { return _collectables; }

protected:
    void OnCreate() override;

private:
    const Chapter* _chapter = nullptr;
    std::vector<MapScreenCollectable*> _collectables;
};
