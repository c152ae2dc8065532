#include "match/spectacular_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "match/pelota.h"
#include "match/shoot_gesture_listener.h"

void SpectacularCameraController::onCreate() {
  camara = gameObject().getComponentInChildren<engine::Camera>(true);
  if (camara) originalLocalCamPosition = camara->transform().localPosition();
}

void SpectacularCameraController::onFrame() {
  if (controlling && fakeBall) transform().setPosition(fakeBall->position());
  if (dribbling && lookAtTarget) transform().setPosition(lookAtTarget->position());
}

engine::Camera* SpectacularCameraController::GetCamara() const { return camara.get(); }

void SpectacularCameraController::Animate() {
  // One follow per shot, until the next stop.
  if (moved) return;
  SetTarget();
  running = moved = true;
}

void SpectacularCameraController::SetTarget() {
  if (engine::GameObject* ball = engine::GameObject::findWithTag("Ball")) lookAtTarget = &ball->transform();
}

void SpectacularCameraController::Stop() {
  running = moved = false;
  stopAllRoutines();
}

void SpectacularCameraController::CanRotate(bool value) {
  canRotate = value;
  if (!value) return;
  originalRot = transform().eulerAngles();
  currentRotation = 0;
  if (shootGestureListener) shootGestureListener->SetCameraDeviation(0);
}

void SpectacularCameraController::SetDribbling(bool value) {
  dribbling = value;
  if (!value || !lookAtTarget || !fakeBall) return;
  Pelota* ball = lookAtTarget->gameObject().getComponent<Pelota>();
  if (ball && ball->GetTipoTiro() != Pelota::Tipo::PASE) lookAtTarget->setPosition(fakeBall->position());
}

void SpectacularCameraController::ZoomOut(float dist) {
  if (!camara) return;
  engine::Transform& eye = camara->transform();
  const engine::Vector3 towardRig = (transform().position() - eye.position()).normalized();
  eye.setPosition(eye.position() - towardRig * dist);
}

void SpectacularCameraController::ResetCamPosition() {
  if (camara) camara->transform().setLocalPosition(originalLocalCamPosition);
}
