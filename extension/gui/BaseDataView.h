// An item view of a catalogue record: its name, description and picture.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteResources.h"
#include "engine/ui/Text.h"
#include "extension/gui/ItemView.h"

#include <type_traits>

namespace KeloExtension::GUI {

// Fills the view's widgets from one record. `TData` may be the record itself or a pointer to it,
// and its `Avatar` may be a resource path or a loaded sprite; `Record` and the `Picture` overloads
// hide both differences from `SetData`. Each widget is optional, and one left unset is skipped.
template <class TData>
class BaseDataView : public ItemView<TData> {
public:
    // For concrete views to call from their own `Describe`.
    static void Describe(engine::FieldList& f) {
        f.field("nameText", &BaseDataView::nameText)
            .field("descriptionText", &BaseDataView::descriptionText)
            .field("avatarImage", &BaseDataView::avatarImage)
            .field("setNativeSizeAvatar", &BaseDataView::setNativeSizeAvatar);
    }

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> avatarImage;
    // Resizes the image to each new picture; when false the size set in the layout is kept.
    bool setNativeSizeAvatar = false;

    void SetData(const TData& data, int index) override {
        ItemView<TData>::SetData(data, index);
        // Null only when `TData` is a null pointer; the base has taken the data by then, but the
        // widgets are left as they were.
        const auto* record = Record(data);
        if (!record) return;
        if (nameText) nameText->SetText(record->Name);
        if (descriptionText) descriptionText->SetText(record->Description);
        if (avatarImage) {
            avatarImage->sprite = Picture(record->Avatar);
            // Must follow the sprite assignment, because the native size comes from the sprite.
            if (setNativeSizeAvatar) avatarImage->SetNativeSize();
        }
    }

private:
    // Catalogue records name their picture by resource path; it is read once and shared.
    static std::shared_ptr<engine::Sprite> Picture(const engine::ResourcePath& avatar) {
        return avatar.IsEmpty() ? nullptr : engine::SpriteResources::LoadSprite(avatar.path);
    }
    static std::shared_ptr<engine::Sprite> Picture(const std::shared_ptr<engine::Sprite>& avatar) { return avatar; }
    // Gives a const pointer in both cases, so a single null check in `SetData` serves records held
    // by value and by pointer.
    static auto Record(const TData& data) {
        if constexpr (std::is_pointer_v<TData>) return static_cast<const std::remove_pointer_t<TData>*>(data);
        else return &data;
    }
};

} // namespace KeloExtension::GUI
