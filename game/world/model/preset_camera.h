// The course's preset camera, which the hole load keeps for the views that
// start from it.
#pragma once

#include "game/world/math/camera.h"
#include "game/world/model/scene_model.h"

// Eye (mx, 100, -10), target (mx, 0, -75), up reference (mx, 50, -400),
// mx the middle of the course's x extent.
Camera PresetCamera(const SceneModel& course);
