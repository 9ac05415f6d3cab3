#pragma once

#include <string>
#include <vector>

#include "platform/Arrangement.h"
#include "platform/DateTime.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

class ImageAnimation;
class ImageWidget;
class LabelWidget;
class ParticleSystem;
class UI_Attendance;
class UI_Recommendation;

// The coin box, the clock that it shares with the attendance, and the coin and diamond effects.
// It stays active, so that its routines outlive the board and the attendance panel below it.
class UI_EventTimeBox : public Component {
public:
    // ---- The clock (UI_EventTimeBox_Clock.cpp). Times are seconds. ----

    static constexpr DateTime ORIGIN_DATETIME = DateTime::UnixEpoch();
    static constexpr double D_TIME_BOX_AVAILABLE_COOLTIME = 10800;
    static constexpr double D_ATTENDANCE_AVAILABLE_COOLTIME = 82800;

    // What a check is for.
    enum CheckType { kClaimBox = 1, kClaimAttendance = 2, kScheduleReminders = 3, kStartUp = 11, kOpenAttendance = 12 };
    static constexpr int kCallerTitle = 1000;  // The only caller that matters: its check waits for the profile.

    // A real check asks the server for the time and pays what is due; any other estimates it and only shows the
    // result. REWARD_COIN is the box's coins or the attendance's multiplier; below 1 it asks for an ad first.
    Routine CheckBoxAvailable(int CALLER, int TYPE, bool IS_REAL_GET_REWARD, int REWARD_COIN);
    void StartBoxAvailableEffect();

    static inline bool isAttendanceAvailable = false;
    static inline double dRestTime_AttendanceAvailable = 0;
    bool isBoxAvailable = false;
    double dDiffTimeClientAndServer = -1;
    double dNexeAvailableTime = 0;
    double dNexeAvailableTimeDaily = 0;

    Handle<LabelWidget> Label_TimeEvent_Sec_Main, Label_TimeEvent_Sec_Playing;
    Handle<Node> Obj_TimeEvent_Available_Lighting_Main, Obj_TimeEvent_Available_Lighting_Playing;
    Handle<ImageWidget> Sprite_TimeEventBoxInMain;
    Handle<ImageAnimation> SA_TimeEventBoxInMain;
    Handle<UI_Recommendation> uiRecommendation;

    // ---- The coin box (UI_EventTimeBox.cpp) ----

    static constexpr int REWARD_COIN_MIN = 30;
    static constexpr int REWARD_COIN_MID_BOT = 70;
    static constexpr int REWARD_COIN_MID_TOP = 130;
    static constexpr int REWARD_COIN_MAX = 300;

    void ActionTimeEventBox();
    void PressGetNormalReward();
    void PressedGetADReward();
    void PressDoubleCoinButton();
    void ExitEventTimeBox();
    void ProcessAddingCoinAfter_AD();
    int GetThisTimeRewardCoin(bool IS_AD_REWARD);
    // TYPE 1 has the server's time checked first; 2 follows an ad, which has passed that check.
    void ReceivingTimeEventBox(int TYPE, int REWARD_COIN);
    void ReceivingTimeEventBox_Processing(int REWARD_COIN);
    void ManualShowAttendanceOpen();

    bool isCoinAddingProcessing = false;

    Handle<Node> Obj_TimeEventBoxBoard, Obj_Button_Left_Normal, Obj_Button_Right_AD;
    Arrangement claim_alone;
    Handle<LabelWidget> Label_Title, Label_Normal_Reward, Label_Normal_Reward_Button;
    Handle<LabelWidget> Label_Double_Reward, Label_AD_Reward_Button, Label_DoubleCoinBenefit;
    Handle<ImageWidget> Sprite_Normal_Reward_Multiple_Icon, Sprite_AD_Button_Icon, Sprite_DoubleCoinBenefit;

    // ---- Paying the attendance (UI_EventTimeBox_Attendance.cpp) ----

    void ShowAttendancePanel();
    void CheckAttendanceAvailable(int MULTIPLE);
    void StartGettingAttendanceReward(int MULTIPLE);
    void AttendanceAddingCoin(int REWARD_COIN);
    void AttendanceAddingDiamond(int REWARD_DIAMOND);

    Handle<UI_Attendance> uiAttendance;

    // ---- Bursts and count-ups (UI_EventTimeBox_Effects.cpp) ----

    // A burst pays nothing, and goes on until it is dismissed.
    void ShowParticleCoinGenerating();
    void DismissParticleCoinGenerating_Do(float fBeforeDelay);
    void ShowParticleDiamond();
    void DismissParticleDiamond_Do(float fBeforeDelay);

    // Each pays at once, then rings the amount up and dismisses its burst.
    Routine TimeEventBoxCoinAdding(int REWARD_COIN);
    Routine AttendanceAddingCoinDoing(int REWARD_COIN);
    Routine AttendanceAddingDiamondDoing(int REWARD_DIAMOND);

    Handle<Node> Obj_ParticleTimeEventCoinBox, Obj_ParticleAttendanceDiamond;
    std::vector<Handle<ParticleSystem>> arParticleObjects, arParticleObjectsDiamond;

    // ---- The trainer's demonstration (collection/TrainerDemo.cpp) ----

    void Tutorial_Start_Newbie_Teacher();
    void TeacherPlaying_1();
    void TeacherPlaying_2();
    void TeacherPlaying_3();
    void TeacherPlaying_4();
    Routine Tutorial_Start_Newbie_Teacher_Do();
    Routine ShowThankyouMessage();
    Routine TeacherPlaying_1_Do();
    Routine TeacherPlaying_2_Do();
    Routine TeacherPlaying_3_Do();
    Routine TeacherPlaying_4_Do();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Clock
    void MeasureAgainstServer();
    bool RestartedAsRealCheck(int type);
    void EstimateFromDevice();
    void JudgeAt(double server_now);
    void ReportClockError(char code, int type);
    void ScheduleReminders() const;
    void ShowWhatIsDue();
    void Grant(int type, int reward);
    void ShowBoxGlow(bool due);
    void ShowBoxCounting();
    void CountDownAttendance();
    void CountDownBox();

    float fDelayChangeSec = 0;
    float fDelaySec_Attendance = 0;

    // Coin box
    Routine OpenBoard();
    void OfferCardClaim(int factor);
    void OfferPlainAndAdClaim();
    bool RefusedAsBusy() const;

    // Effects
    Routine DismissParticleCoinGenerating(float fBeforeDelay);
};
