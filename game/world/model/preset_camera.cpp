/*
 * Positions the camera at fixed heights and depths, centred on the course's x middle.
 */
#include "game/world/model/preset_camera.h"

Camera PresetCamera(const SceneModel& course) {
  const float mx = (course.boxMin.x + course.boxMax.x) * 0.5f;
  Camera c{};
  CameraSet(&c, Vec3{mx, 100, -10}, Vec3{mx, 50, -400}, Vec3{mx, 0, -75});
  return c;
}
