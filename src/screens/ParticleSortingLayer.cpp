/*
 * Registers the component by name with its sortingOrder field; Start copies layer and order to the
 * particle system, so changing the field afterwards does not reach it.
 */
#include "screens/ParticleSortingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/TypeRegistry.h"

namespace {
const bool registered = [] {
    engine::TypeRegistry::Register<ParticleSortingLayer>("ParticleSortingLayer")
        .Field("sortingOrder", &ParticleSortingLayer::sortingOrder);
    return true;
}();
}  // namespace

void ParticleSortingLayer::Start() {
    if (auto* ps = gameObject()->GetComponent<engine::ParticleSystem>()) {
        ps->sortingLayerName = LAYER;
        ps->sortingOrder = sortingOrder;
    }
}
