#pragma once
// A cloud over the story map that wanders about where it was put, never more than 50 units from it, on smooth noise
// so that no two clouds move alike.
//
//     cloudObject.AddComponent<MapClouds>();   // on the cloud's own rectangle
#include "platform/scene/component.h"

class MapClouds : public Component {
public:
    float _pPerlinX() const { return _perlinX; }
    float _pPerlinY() const { return _perlinY; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _perlinX = 0;
    float _perlinY = 0;
};
