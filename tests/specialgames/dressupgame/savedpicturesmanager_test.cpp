/*
 * Tests the photo album on real files: the pictures in the documents folder and the JSON list that
 * names them. takePhoto saves through the fixture's SavedPicturesManager, and the tests then
 * compare its answers with the list's text and the files on disk. Some tests write a list of their
 * own first and have load pick it up.
 */
#include "core/smallapp.hpp"
#include "specialgames/dressupgame/savedpicturesmanager.hpp"

namespace pimbella::dressup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kList = "fotoalbum.json";

struct PhotoStore : SmallApp {
    // value() throws when nothing was saved, so a failed photo ends the test here.
    std::string takePhoto() { return store.savePicture({2, 2}).value(); }
    bool exists(const std::string& name) const { return engine().files.exists(inDocuments(name)); }

    SavedPicturesManager store{engine()};
};

TEST_F(PhotoStore, TwoPhotosInOneSecondSurviveAndADeletedOneNeverComesBack) {
    store.load();
    EXPECT_EQ(document(kList), "{}");
    const std::string first = takePhoto();
    const std::string second = takePhoto();
    EXPECT_EQ(first, fmt::format("dressup{}.png", engine().device.seconds()));
    EXPECT_THAT(store.getPictures(), ElementsAre(second, first));

    // A second manager deletes the photo while the first one still has it in memory. The next save
    // by the first must not write the deleted name back into the list.
    SavedPicturesManager viewers(engine());
    viewers.load();
    viewers.deletePicture(first);
    EXPECT_FALSE(exists(first));
    // The clock moves on, so the third name is built from a later second than the deleted one.
    driver.wait(5s);
    const std::string third = takePhoto();
    EXPECT_EQ(document(kList), fmt::format(R"({{"{}":true,"{}":true}})", second, third));
}

TEST_F(PhotoStore, DeletesOnlyListedFilesInsideTheDocuments) {
    addPicture("outside.png");
    const std::string absolute = resources.path() + "/outside.png";
    const std::string relative = std::filesystem::relative(absolute, driver.options().documents);
    setDocument("unlisted.png", "");
    // The first two entries reach the same picture outside the documents, once by an absolute and
    // once by a relative path. The third names a file that does not exist.
    setDocument(kList, fmt::format(R"({{"{}":true,"{}":true,"gone.png":true}})", absolute, relative));
    store.load();

    store.deletePicture("unlisted.png");
    EXPECT_TRUE(exists("unlisted.png"));
    EXPECT_THAT(driver.takeLog().messages, Contains("Picture does not exist"));

    for (const std::string& name : store.getPictures()) {
        store.deletePicture(name);
        // All three are reported as missing files, and their entries still leave the list, which
        // ends up empty.
        EXPECT_THAT(driver.takeLog().messages, Contains(StartsWith("File does not exist")));
    }
    EXPECT_TRUE(std::filesystem::exists(absolute));
    EXPECT_EQ(document(kList), "{}");
}

TEST_F(PhotoStore, ADamagedListIsSetAsideAndThePhotosStay) {
    const std::string name = takePhoto();
    setDocument(kList, "[1, 2");
    store.load();
    EXPECT_THAT(store.getPictures(), IsEmpty());
    EXPECT_EQ(document("fotoalbum.json.damaged"), "[1, 2");
    EXPECT_TRUE(exists(name));
}

TEST_F(PhotoStore, APhotoThatCannotBeListedLeavesNoFile) {
    // A directory in the list's place makes writing the list fail. The picture must then not stay
    // behind, since no list would name it.
    std::filesystem::create_directory(*engine().files.pathOf(inDocuments(kList)));
    EXPECT_FALSE(store.savePicture({2, 2}));
    EXPECT_THAT(store.getPictures(), IsEmpty());
    EXPECT_FALSE(exists(fmt::format("dressup{}.png", engine().device.seconds())));
}

} // namespace
} // namespace pimbella::dressup
