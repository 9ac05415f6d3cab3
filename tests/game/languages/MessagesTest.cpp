// Popups, toasts and spinners show whatever they are given, so each is tried with the worst that it may get.

#include "game/data/DB_Place.h"
#include "game/ui/Shorthand.h"
#include "game/ui/UI_PopUp.h"
#include "game/ui/UI_Progressbar.h"
#include "game/ui/UI_Toast.h"
#include "platform/Widgets.h"
#include "support/Game.h"
#include "support/Proofreading.h"

namespace {

// Takes the texts from the table itself, so a text added there is tried without any change here.
TEST(EveryLanguage, AnyTextFitsAToast) {
    Game game = AtMainMenu();
    InEveryLanguage([] {
        for (const std::string* text : TD::Ins()->AllTexts()) Proofread(*Ui().UI_TOAST->Label, *text);
    });
}

TEST(EveryLanguage, TheLongestMessagesFitAPopup) {
    Game game = AtMainMenu();
    // One popup serves all languages. It is made with empty texts, and each message is then put
    // straight into its label, so no popup has to be opened for each.
    LabelWidget& message = *UI_PopUp::MakePopUp_OK("", "")->Label_Message;
    InEveryLanguage([&] {
        // Read inside the loop, since the texts have to be those of the language just switched to.
        const TD& td = Texts();
        // Parts that fit alone may be too long together, so the joined messages are tried whole,
        // with a variable part of full length such as 23:59:59.
        for (const std::string& text : {
                 td.MESSAGE_NETWORK_UNKNOWN_ERROR + "Failed to connect to brakko.example port 443: Connection refused",
                 td.MESSAGE_NETWORK_501_GATEWAY_TIMEOUT,
                 td.MESSAGE_HOST_ERROR,
                 td.MANUAL_CLOUD_SAVE_PLEASE,
                 td.SERVER_MAINTAINANCE + "\n" + td.SERVER_MAINTAINANCE_PLAYABLE + "\n" +
                     td.SERVER_MAINTAINANCE_REST_OF_TIME + "23:59:59",
                 td.SHOP_GACHA_SAME_ITEM_DIAMOND + "\n(" + td.SHOP_DIAMOND + " +10)\n" + td.GACHA_MUST_NEW_RATE_MANUAL,
             }) {
            Proofread(message, text);
        }
    });
}

TEST(EveryLanguage, TitlesAndAnswersFitAPopup) {
    Game game = AtMainMenu();
    UI_PopUp& popup = *UI_PopUp::MakePopUp_OK("", "");
    InEveryLanguage([&] {
        // Lets the open popup run for a moment after the switch before its labels are measured.
        game.Wait(0.2);
        const TD& td = Texts();
        for (const std::string& title :
             {td.PLAY_MODE_UNLOCK_CONDITION, td.TITLE_NEWBIE, td.TITLE_ACCOUNT, td.TITLE_ERROR, td.UPDATE_NEEDED,
              td.TIME_EVENT_BOX_TITLE, td.ATTENDANCE_TITLE, td.RECOMMENDATION_TITLE_FRIENDSHIP_COIN, td.CHAMPS_FRIENDLY,
              td.PLAY_MODE_JABJAB, td.GAME_EXIT, td.QUEST + " " + td.TARGET}) {
            Proofread(*popup.Label_Title, title);
        }
        // The names come from the table of places, so each place is covered, with the longer
        // ending that follows its name.
        for (const auto& place : DB_Place::arPlaceData)
            Proofread(*popup.Label_Title, place.PLACE_NAME + " " + td.PLACE_FAMOUS_GRADE_UP);
        for (const std::string& answer : {td.POPUP_OK, td.POPUP_CANCEL, td.GET, td.YES_I_LIKE_IT, td.NO_I_DON_T_HAVE,
                                          td.PLEASE_RATING_BUTTON_P1_OK_GOOD, td.PLEASE_RATING_BUTTON_P1_OK_BAD,
                                          td.PLEASE_RATING_BUTTON_P2_NO, td.PLEASE_RATING_NOT_GOOD_P3_BUTTON_OK}) {
            // All answers, the refusals too, are tried on the OK button, so its label sets the
            // room that they must fit.
            Proofread(*popup.Label_OK, answer);
        }
    });
}

TEST(EveryLanguage, WaitingTextsFitTheSpinners) {
    Game game = AtMainMenu();
    InEveryLanguage([&] {
        const TD& td = Texts();
        for (const std::string& text :
             {td.LOGGINING_GAME_SERVER, td.CHAMPS_REAL_FINDING_CHAMPIONS, td.CHAMPS_REAL_MAKING_ROOM,
              td.CHAMPS_REAL_JOINING_CHAMPS_1 + "\n" + td.CHAMPS_REAL_JOINING_CHAMPS_2}) {
            // The action does nothing, as only the look counts. The spinner is shown anew for each
            // text and then checked as a whole node, not just by its label; the last text takes
            // two lines.
            Ui().ShowProgressbar_Champs(text, [] {});
            Proofread(Ui().uiProgressbarChamps->GetNode());
        }
    });
}

}  // namespace
