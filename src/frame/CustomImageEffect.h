#pragma once

#include <string>

#include "engine/fx/EffectMaterial.h"
#include "engine/fx/ImageEffect.h"

// A full-screen effect of the game's own on a camera: the effect program named by `shader`
// (set in the scene) runs over the camera's finished picture every rendered frame, fed by the
// parameters that the subclass writes into the material just before. The material is made
// once, at creation; only its parameters change afterwards.
class CustomImageEffect : public engine::ImageEffect {
  public:
    std::string shader;  // the effect program (engine::Graphics)

    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) override;

  protected:
    void Awake() override;
    // Writes the effect's parameters into the material.
    virtual void UpdateMaterial() = 0;
    engine::EffectMaterial& Material() { return m_Material; }

  private:
    engine::EffectMaterial m_Material;
};
