#include "game/ui/UI_Controller.h"

void UI_Controller::Show_UI_Style() {}                             // UNBUILT
void UI_Controller::setStyleTabLighting(int) {}                    // UNBUILT
void UI_Controller::StyleRandomPushButton() {}                     // UNBUILT
void UI_Controller::StyleRandomOn(bool) {}                         // UNBUILT
void UI_Controller::Show_Tab_Style_Character() {}                  // UNBUILT
void UI_Controller::Show_Tab_Style_Sandbag() {}                    // UNBUILT
void UI_Controller::Show_Tab_Style_Hit() {}                        // UNBUILT
void UI_Controller::Show_Tab_Style_Aura() {}                       // UNBUILT
void UI_Controller::Show_Tab_Style_Place() {}                      // UNBUILT
void UI_Controller::Disable_Tab_Style_Character() {}               // UNBUILT
void UI_Controller::Disable_Tab_Style_Sandbag() {}                 // UNBUILT
void UI_Controller::Disable_Tab_Style_Hit() {}                     // UNBUILT
void UI_Controller::Disable_Tab_Style_Aura() {}                    // UNBUILT
void UI_Controller::Disable_Tab_Style_Place() {}                   // UNBUILT
Routine UI_Controller::DisableGridDummyCharacter() { co_return; }  // UNBUILT
Routine UI_Controller::DisableGridDummySandbag() { co_return; }    // UNBUILT
Routine UI_Controller::DisableGridDummyHit() { co_return; }        // UNBUILT
Routine UI_Controller::DisableGridDummyAura() { co_return; }       // UNBUILT
Routine UI_Controller::DisableGridDummyPlace() { co_return; }      // UNBUILT
void UI_Controller::UI_Style_Set_Select_Character(int) {}          // UNBUILT
void UI_Controller::UI_Style_Set_Select_Sandbag(int) {}            // UNBUILT
void UI_Controller::UI_Style_Set_Select_Hit(int) {}                // UNBUILT
void UI_Controller::UI_Style_Set_Select_Aura(int) {}               // UNBUILT
void UI_Controller::UI_Style_Set_Select_Place(int, bool) {}        // UNBUILT
void UI_Controller::DO_Style_Buy_Sandbag(int) {}                   // UNBUILT
void UI_Controller::DO_Style_Buy_Hit(int) {}                       // UNBUILT
void UI_Controller::DO_Style_Buy_Aura(int) {}                      // UNBUILT
void UI_Controller::DO_Style_Buy_Place(int) {}                     // UNBUILT
void UI_Controller::InitStyleMenu() {}                             // UNBUILT
void UI_Controller::GenerateStyle_Character(int) {}                // UNBUILT
void UI_Controller::GenerateStyle_Sandbag(int) {}                  // UNBUILT
void UI_Controller::GenerateStyle_Hit(int) {}                      // UNBUILT
void UI_Controller::GenerateStyle_Aura(int) {}                     // UNBUILT
void UI_Controller::GenerateStyle_Place(int) {}                    // UNBUILT
void UI_Controller::Button_StyleSeasonChance_001() {}              // UNBUILT
void UI_Controller::Button_StyleSeasonChance_002() {}              // UNBUILT
void UI_Controller::Button_StyleSeasonChance_003() {}              // UNBUILT
void UI_Controller::ParkStyleGrids() {}                            // UNBUILT
void UI_Controller::LeaveStyleMenu() {}                            // UNBUILT
void UI_Controller::CentreStyleGrids() {}                          // UNBUILT
