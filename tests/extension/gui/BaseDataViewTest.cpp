/*
 * Fills one list cell from a record and checks the name, description, picture and index it shows.
 * The cell gets its text and image components assigned by hand, then SetData copies a record's
 * texts into them and loads the picture by its resource path. The picture comes from the real
 * content folder, so the fixture points the resource loader there and puts the old folder back
 * afterwards.
 */
#include "support/EngineFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/BaseDataView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A catalogue record as the data files hold it: its picture named by resource path.
struct Item {
    std::string Name, Description;
    ResourcePath Avatar;
};

// The data type is a pointer, so a cell is given a record's address. The records in the test are
// locals that outlive the calls using them.
class ItemCell : public KeloExtension::GUI::BaseDataView<const Item*> {};

class BaseDataViewTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        Resources::SetContentFolder(previousFolder);
    }
    // Set when the fixture is built, before a test body can change the folder. The setting is
    // shared by the whole process, so without the restore in TearDown later tests would look in
    // the wrong place.
    std::string previousFolder = Resources::ContentFolder();
};

TEST_F(BaseDataViewTest, ACellShowsItsRecordsNameDescriptionAndPictureAtNativeSize) {
    Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    auto* root = RectTransform::CreateObject("Cell");
    auto* cell = root->gameObject().AddComponent<ItemCell>();
    cell->nameText = RectTransform::CreateObject("Name", root)->gameObject().AddComponent<Text>();
    cell->descriptionText = RectTransform::CreateObject("About", root)->gameObject().AddComponent<Text>();
    cell->avatarImage = RectTransform::CreateObject("Avatar", root)->gameObject().AddComponent<Image>();
    cell->setNativeSizeAvatar = true;

    const Item coin{"Coin pack", "A handful of coins", {"Textures/UI/Coin"}};
    cell->SetData(&coin, 3);
    EXPECT_EQ(cell->Index(), 3);
    EXPECT_EQ(cell->nameText->text(), "Coin pack");
    EXPECT_EQ(cell->descriptionText->text(), "A handful of coins");
    ASSERT_TRUE(cell->avatarImage->sprite);
    EXPECT_EQ(cell->avatarImage->sprite->name, "Coin");
    // With the native size option on, the image takes the picture's own size of 72 by 72.
    EXPECT_EQ(RectOf(cell->avatarImage->gameObject()).sizeDelta, Vector2(72, 72));

    // The same cell is filled again, as when a list reuses its cells. An empty path must clear the
    // sprite, or the coin would stay on show for this record.
    const Item plain{"Plain", "", {}};
    cell->SetData(&plain, 0);
    EXPECT_FALSE(cell->avatarImage->sprite) << "no picture";
}

} // namespace
