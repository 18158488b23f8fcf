/*
 * Gives the dotted names of the app's screens as shared constants, grouped by the part of the app
 * they belong to. They are plain character pointers, so == between two of them compares addresses;
 * compare them as strings. Since names are also matched by their parts, a new or changed one has
 * to be checked against the overlaps among the others.
 */
#pragma once

/// Screens reach each other by these names, and the back button and key route by parts of them.
namespace pimbella::scene {

// The last part alone does not identify a screen: kBookLoading ends in "loading" too.
inline constexpr const char* kLoading = "core.libs.navigationbuttons.loading";
inline constexpr const char* kLanguageReload = "core.libs.navigationbuttons.languagereload";
inline constexpr const char* kChooseLanguage = "core.libs.navigationbuttons.chooselanguage";
// This name starts with "specialgames." like those of the games, so a match on that prefix takes
// it in.
inline constexpr const char* kReload = "specialgames.reloadscene";
inline constexpr const char* kBookLoading = "core.booksystem.scenes.loading";
inline constexpr const char* kBookScene = "core.booksystem.scenes.bookscene";

inline constexpr const char* kOrnSplash = "scenes.ornsplash";
inline constexpr const char* kLicenseSplash = "scenes.licensesplash";
inline constexpr const char* kMainMenu = "scenes.mainmenu";
inline constexpr const char* kCopyright = "scenes.copyright";
inline constexpr const char* kGenericPopup = "scenes.genericpopup";
// This is also the beginning of kWorldMapPopup, so a prefix match on the map finds the popup as
// well.
inline constexpr const char* kWorldMap = "scenes.worldmap";
inline constexpr const char* kWorldMapPopup = "scenes.worldmappopup";
inline constexpr const char* kGameCompleted = "scenes.gamecompleted";

inline constexpr const char* kKitchen = "specialgames.happycooking.kitchen";
inline constexpr const char* kBoil = "specialgames.happycooking.boil";
inline constexpr const char* kCut = "specialgames.happycooking.cut";
inline constexpr const char* kFry = "specialgames.happycooking.fry";
inline constexpr const char* kGrill = "specialgames.happycooking.grill";
inline constexpr const char* kMicrowave = "specialgames.happycooking.microwave";
inline constexpr const char* kMix = "specialgames.happycooking.mix";
inline constexpr const char* kFoodEditor = "specialgames.happycooking.foodeditor";

inline constexpr const char* kSelectReserve = "specialgames.animalreserve.selectreserve";
inline constexpr const char* kCreateReserve = "specialgames.animalreserve.createreserve";
inline constexpr const char* kAnimalReserve = "specialgames.animalreserve.animalreserve";

inline constexpr const char* kDressingRoom = "specialgames.dressupgame.dressingroom";
inline constexpr const char* kShowPicture = "specialgames.dressupgame.showpicture";

inline constexpr const char* kAlbum = "specialgames.stickers.album";

} // namespace pimbella::scene
