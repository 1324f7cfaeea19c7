/*
 * Builds the material in Awake, then has the subclass update it before each blit reads it.
 */
#include "frame/CustomImageEffect.h"

#include "engine/fx/Graphics.h"

void CustomImageEffect::Awake() {
    m_Material = engine::EffectMaterial(shader, shader);
}

void CustomImageEffect::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination) {
    UpdateMaterial();
    engine::Graphics::Blit(source, destination, &m_Material);
}
