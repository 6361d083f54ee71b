#pragma once

#include "model/LanguageText.h"

// The captions of the main window and its dialogs. A LanguageText holds the Chinese design text
// and the English replacement; plain strings stay Chinese in both languages.
namespace WindowTexts {

// Window captions
inline constexpr LanguageText MainWindow{"模块参数设置", "Tarvex"};

// Operation area
inline constexpr LanguageText Frame6{"操作区", "Order"};
inline constexpr LanguageText cmdFrame3Receive{"读取", "Read"};
inline constexpr LanguageText cmdFrame1Send{"发送", "Send"};
inline constexpr LanguageText cmdBalance{"桥路平衡", "Balance"};
inline constexpr LanguageText cmdFrame3Send{"修改模块卡号", "Module Index"};
inline constexpr LanguageText Text1{"串口地址", "COM Port"};
inline constexpr LanguageText lblModule11{"模块卡号", "Module Index"};
inline constexpr LanguageText cmdSearch{"搜索模块", "Search"};
inline constexpr const char* cmdBeckon = "召唤";

// Module information page
inline constexpr LanguageText Frame3{"模块信息", "Module Information"};
inline constexpr LanguageText lblModule1{"产品类型", "Type"};
inline constexpr LanguageText lblModule0{"产品序号", "serial num."};
inline constexpr LanguageText lblModule2{"版本", "Ver."};
inline constexpr LanguageText lblModule10{"桥平衡", "Balance"};
inline constexpr LanguageText lblModule3{"激励类型", "Excitation"};
inline constexpr LanguageText lblModule4{"AC耦合", "Coupling"};
inline constexpr LanguageText lblModule6{"低通滤波", "Filter"};
inline constexpr LanguageText lblModule7{"同步采保", "SSH"};
inline constexpr LanguageText lblModule8{"零点调整", "Zero Adjust"};
inline constexpr LanguageText lblModule9{"增益调整", "Gain Adjust"};
inline constexpr LanguageText lblModule5{"放大倍数", "Gain"};
inline constexpr LanguageText lblModule12{"积分", "Integral"};
inline constexpr const char* cmdModuleInfoReceive = "读取模块参数";
inline constexpr const char* cmdModuleInfoSend = "发送模块参数";
inline constexpr const char* SendStringCaption = "发送字符串";
inline constexpr const char* ReturnStringCaption = "返回字符串";

// Channel parameter page
inline constexpr LanguageText Frame1{"参数设置", "Channel Setup"};
inline constexpr LanguageText lblCaption{"各个通道参数设置", "Channel Setup"};
inline constexpr const char* cmdShowGrid = "显示校正系数";
inline constexpr const char* cmdHideGrid = "隐藏校正系数";
inline constexpr const char* cmdFrame1Receive = "读取操作";
inline constexpr const char* cmdSend0 = "发送1-4通道";
inline constexpr const char* cmdSend1 = "发送5-8通道";
inline constexpr const char* cmdReceive0 = "读取1-4通道";
inline constexpr const char* cmdReceive1 = "读取5-8通道";

// Non-operate page
inline constexpr const char* cmdFrame2Receive = "读取操作";
inline constexpr const char* cmdFrame2Send = "发送操作";

// Captions of the channel group tabs, one per four channels.
inline constexpr const char* ChannelGroupTabs[4] = {"1-4通道", "5-8通道", "9-12通道", "13-16通道"};
// The send and return captions over the frame texts of a channel group.
inline constexpr const char* GroupSendCaptions[4] = {"1-4通道发送字符串", "5-8通道发送字符串",
                                                     "9-12通道发送字符串", "13-16通道发送字符串"};
inline constexpr const char* GroupReturnCaptions[4] = {"1-4通道返回字符串", "5-8通道返回字符串",
                                                       "9-12通道返回字符串", "13-16通道返回字符串"};
// The design text of every channel send label and of non-operate send label 1.
inline constexpr const char* FrameLabelDesignText = "11 22 33 ";

// The page tab strip; its captions are the same in both languages.
inline constexpr const char* PageTabs[3] = {"操作参数设置", "非操作参数设置", "模块信息设置"};

// Tool bar tool tips, by button index 1..7 (3 and 6 are separators).
inline constexpr const char* ToolTipOpen = "打开配置文件";
inline constexpr const char* ToolTipSave = "保存配置文件";
inline constexpr const char* ToolTipRead = "读取配置数据";
inline constexpr const char* ToolTipSend = "发送配置数据";
inline constexpr const char* ToolTipHelp = "帮助信息";

// Menus
inline constexpr LanguageText MnuFile{"文件(&F)", "&File"};
inline constexpr LanguageText MnuFile_Open{"打开(&O)", "&Open"};
inline constexpr LanguageText MnuFile_Save{"保存(&S)", "&Save"};
inline constexpr LanguageText MnuFile_SaveAs{"另存为(&A)", "Save &As"};
inline constexpr LanguageText MnuFile_Exit{"退出(&X)", "E&xit"};
inline constexpr LanguageText MnuOperate{"操作(&O)", "&Operate"};
inline constexpr LanguageText MnuOperate_Search{"搜索(&S)", "&Search"};
inline constexpr LanguageText MnuOperate_Send{"发送(&T)", "Send(&T)"};
inline constexpr LanguageText MnuOperate_Read{"读取(&R)", "&Read"};
inline constexpr LanguageText MnuOperate_Balance{"桥路平衡(&A)", "B&alance"};
inline constexpr LanguageText MnuOperate_Beckon{"召唤(&B)", "&Beckon"};
inline constexpr LanguageText MnuHelp{"帮助(&H)", "&Help"};
inline constexpr LanguageText MnuHelp_Content{"内容(&C)", "&Content"};
inline constexpr LanguageText MnuHelp_About{"关于...(&A)", "&About..."};

// Message box buttons
inline constexpr LanguageText ButtonOk{"确定", "OK"};
inline constexpr LanguageText ButtonCancel{"取消", "Cancel"};

} // namespace WindowTexts
