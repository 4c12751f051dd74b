#pragma once
// Define: shortcuts to define values, read from the design tables on every
// access. Camera::FOV is the camera's zoom field of view ("DV_CAMERA_ZOOM_FOV").
class Define {
 public:
  class Camera {
   public:
    static float FOV();
  };
};
