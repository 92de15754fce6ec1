/*
 * Fills the component registry with the engine's own component types, giving for each the fields
 * it exposes by name and member pointer, some with a range of values. Rendering and interface
 * types are listed here, while audio and effects add theirs through functions of their own.
 * Harness::Dump writes an object's components through the registry that Components() returns.
 */
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/effects/RegisterEffectsComponents.h"
#include "engine/input/DragBehaviour.h"
#include "engine/physics/BoxArea.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/app/RunApp.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
// Drawn sizes in world units or canvas pixels: far beyond any screen, still safe to draw.
constexpr FieldRange kSizeRange{-1e5, 1e5};

// The quoted names are plain strings, apart from the member pointers: renaming a member in C++
// leaves its registered name as it was, while editing the string changes the name the registry is
// given.
void RegisterRender(ComponentRegistry& r) {
  r.Register<SpriteRenderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("tint", &SpriteRenderer::tint)
      .Field("materialColor", &SpriteRenderer::materialColor)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("customSize", &SpriteRenderer::customSize)
      .Field("size", &SpriteRenderer::size, kSizeRange)
      .Field("textureOffset", &SpriteRenderer::textureOffset)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("enabled", &SpriteRenderer::enabled);
  // Both lower bounds lie above zero, so a view with no extent, or a negative one, falls outside
  // the range.
  r.Register<Camera>()
      .Field("orthographicSize", &Camera::orthographicSize, FieldRange{0.001, 1e5})
      .Field("aspect", &Camera::aspect, FieldRange{0.1, 10})
      .Field("background", &Camera::background);
  // Has no fields to list, but the type itself still has to be made known to the registry.
  r.Register<Draggable>();
  r.Register<BoxArea>()
      .Field("size", &BoxArea::size, kSizeRange)
      .Field("offset", &BoxArea::offset)
      .Field("isTrigger", &BoxArea::isTrigger)
      .Field("enabled", &BoxArea::enabled);
}

void RegisterUi(ComponentRegistry& r) {
  // The range starts at 1, which keeps zero out of a resolution that other sizes are measured
  // against.
  r.Register<Canvas>()
      .Field("referenceResolution", &Canvas::referenceResolution, FieldRange{1, 1e5})
      .Field("sortingOrder", &Canvas::sortingOrder);
  r.Register<UiRect>().Field("anchor", &UiRect::anchor).Field("pivot", &UiRect::pivot).Field("size", &UiRect::size, kSizeRange);
  r.Register<Image>()
      .Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("preserveAspect", &Image::preserveAspect);
  r.Register<Text>()
      .Field("text", &Text::text, FieldRange{0, 10000})
      .Field("fontSize", &Text::fontSize, FieldRange{1, 1000})
      .Field("bold", &Text::bold)
      .Field("alignment", &Text::alignment)
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("caret", &Text::caret);
  r.Register<Button>()
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
  // The three numbers are registered independently: no range here ties value to minValue and
  // maxValue.
  r.Register<Slider>()
      .Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("fill", &Slider::fill)
      .Field("fillPadding", &Slider::fillPadding);
}
}  // namespace

// The registry is held by reference, so these calls all add to the shared one and not to a copy.
void RegisterEngineComponents() {
  ComponentRegistry& registry = Components();
  RegisterRender(registry);
  RegisterUi(registry);
  RegisterAudioComponents(registry);
  RegisterEffectsComponents(registry);
}

}  // namespace engine
