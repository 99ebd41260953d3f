// Model publication: the renderer and the ground queries work on one
// current model. The game publishes the object library before it draws
// objects and the course again afterwards.
#pragma once

#include "game/world/model/scene_model.h"

struct PublishedModel {
  SceneModel* model = nullptr;
  const ModelVertex* vertices = nullptr;
  int vertexCount = 0;
  const ModelPolygon* polygons = nullptr;
  int polygonCount = 0;
  const Plane* planes = nullptr;
  const TexCoord* texCoords = nullptr;
  int texCoordCount = 0;
  const VertexRef* refs = nullptr;
  int refCount = 0;
  const SpritePoint* spritePoints = nullptr;
  int spritePointCount = 0;
};

const PublishedModel& Published();
// Copies the model's arrays and counts into the renderer-wide variables and
// brings the model's ground grid up to date.
void PublishModel(SceneModel* m);
