/*
 * Tells the type registry the names under which the UI enums, the anchor record and the
 * components' fields and methods can be found. RegisterUiComponentTypes runs UiTypes::Values first
 * and UiTypes::Components after it, so the value types are known before components with such
 * fields are added. A static local makes the pair run once per process. The strings are the names
 * view files use, so a C++ member can be renamed freely, while changing a string breaks files that
 * carry it.
 */
#include "platform/ui/ui_types.h"

#include "platform/scene/type_registry.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"

namespace platform {

// Friend of the components whose fields are private so that writes go through their setters.
struct UiTypes {
    // Value types that component fields are made of: the enums as pairs of value and name,
    // WidgetAnchor as a record.
    static void Values(TypeRegistry& types) {
        // The render module owns the text enums but does not register them; whoever comes
        // first does.
        if (!types.FindEnum(typeid(HorizontalAlign)))
            types.AddEnum<HorizontalAlign>("HorizontalAlign", {{HorizontalAlign::Left, "Left"},
                                                               {HorizontalAlign::Center, "Center"},
                                                               {HorizontalAlign::Right, "Right"}});
        if (!types.FindEnum(typeid(VerticalAlign)))
            types.AddEnum<VerticalAlign>("VerticalAlign", {{VerticalAlign::Top, "Top"},
                                                           {VerticalAlign::Middle, "Middle"},
                                                           {VerticalAlign::Bottom, "Bottom"}});
        // From here on nothing looks for an earlier registration; the static in
        // RegisterUiComponentTypes keeps this from running twice.
        types.AddEnum<LabelOverflow>("LabelOverflow", {{LabelOverflow::Wrap, "Wrap"},
                                                       {LabelOverflow::Clip, "Clip"},
                                                       {LabelOverflow::Shrink, "Shrink"},
                                                       {LabelOverflow::Overflow, "Overflow"}});
        types.AddEnum<LabelEffect>("LabelEffect", {{LabelEffect::None, "None"},
                                                   {LabelEffect::Shadow, "Shadow"},
                                                   {LabelEffect::Outline, "Outline"}});
        types.AddEnum<SpriteFill>("SpriteFill", {{SpriteFill::Simple, "Simple"}, {SpriteFill::Horizontal, "Horizontal"}});
        // The four anchor fields of Widget have this type, so target, relative and offset are
        // described once for them.
        types.AddRecordType<WidgetAnchor>("WidgetAnchor")
            .Field("target", &WidgetAnchor::target)
            .Field("relative", &WidgetAnchor::relative)
            .Field("offset", &WidgetAnchor::offset);
    }

    static void Components(TypeRegistry& types) {
        // The member pointers reach the stored values themselves, so a write through them passes
        // no setter and gets no clamping; Widget::OnCreated clamps alpha_ afterwards for this
        // reason.
        types.AddComponentType<UiRoot>("UiRoot").Field("activeHeight", &UiRoot::activeHeight_);
        types.AddComponentType<UiCamera>("UiCamera").Field("depth", &UiCamera::depth);
        types.AddComponentType<Widget>("Widget")
            .Field("depth", &Widget::depth_)
            .Field("width", &Widget::width_)
            .Field("height", &Widget::height_)
            .Field("pivot", &Widget::pivot_)
            .Field("color", &Widget::color_)
            .Field("alpha", &Widget::alpha_)
            .Field("leftAnchor", &Widget::leftAnchor_)
            .Field("bottomAnchor", &Widget::bottomAnchor_)
            .Field("rightAnchor", &Widget::rightAnchor_)
            .Field("topAnchor", &Widget::topAnchor_)
            .Method("UpdateAnchors", &Widget::UpdateAnchors)
            .Method("SetAlpha", &Widget::SetAlpha);
        // Label, like Sprite and Panel below, names Widget as its base, so the list holds just
        // what it adds; Widget itself is registered above them.
        types.AddComponentType<Label, Widget>("Label")
            .Field("text", &Label::text_)
            .Field("fontSize", &Label::fontSize_)
            .Field("horizontal", &Label::horizontal)
            .Field("vertical", &Label::vertical)
            .Field("overflow", &Label::overflow)
            .Field("effect", &Label::effect)
            .Field("effectColor", &Label::effectColor)
            .Field("effectDistance", &Label::effectDistance)
            .Method("SetText", &Label::SetText);
        types.AddComponentType<Sprite, Widget>("Sprite")
            .Field("sheet", &Sprite::sheet)
            .Field("spriteName", &Sprite::spriteName)
            .Field("fill", &Sprite::fill)
            .Field("fillAmount", &Sprite::fillAmount_)
            .Method("SetFillAmount", &Sprite::SetFillAmount);
        types.AddComponentType<Panel, Widget>("Panel").Field("clipping", &Panel::clipping);
        types.AddComponentType<UiHitArea>("UiHitArea").Field("disabled", &UiHitArea::disabled);
    }
};

void RegisterUiComponentTypes() {
    // A static local is initialised once, even with several threads calling, and later calls skip
    // the lambda.
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        UiTypes::Values(types);
        UiTypes::Components(types);
        return true;
    }();
    (void)registered;
}

} // namespace platform
