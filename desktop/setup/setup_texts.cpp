/*
 * Defines the setup's caption, its introduction and its message texts as UTF-16 arrays, declared
 * in setup_texts.h. The introduction breaks lines with \r\n pairs, and doubling the pair leaves a
 * blank line between paragraphs. Most arrays are the reasons shown when a typed username or
 * password cannot be used. The rest cover a failed server or device step, plus the completion
 * message with its own short caption.
 */
#include "desktop/setup/setup_texts.h"

namespace tallyo_setup {

const char16_t kCaption[] = u"TallyoSetup";

const char16_t kIntroduction[] =
    u"Thank you for using Orvane Tallyo.\r\n\r\n"
    u"You can have the world rank through Orvane Tallyo which updates your internet rank to compete around the "
    u"world.\r\n\r\n"
    u"Put your Tallyo account information and click 'Install', and your score will be uploaded automatically "
    u"through the Internet whenever you sync your device to PC.\r\n\r\n"
    u"You can go to the internet rank menu of the game or Orvane web site to see your rank.\r\n\r\n"
    u"If you don't have Tallyo account, click 'Create Account' to have your own. Press 'Cancel' button if you "
    u"don't want Tallyo.\r\n\r\n"
    u"* Orvane Tallyo is used only for the transmission of your game score and never exposes any other "
    u"information except the score.\r\n\r\n"
    u"* To make Tallyo synchronize properly with this computer through a cradle, you must set up a partnership "
    u"between your mobile device and this computer.";

// The empty-field messages come in pairs, one for each account field, as do the too-long and
// Western European letter messages below.
const char16_t kNoUserName[] = u"You should input your Tallyo username.";
const char16_t kNoPassword[] = u"You should input your Tallyo password.";
// The handheld splits its account text at the first "+" and keeps at most
// 19 password characters: such an account would be stored wrongly there.
const char16_t kPlusInUserName[] = u"A Tallyo username cannot contain '+'.";
// The number 19 appears in the text itself, so it must change along with any limit it describes.
const char16_t kPasswordTooLong[] = u"Your Tallyo password is too long for the device (at most 19 characters).";
const char16_t kUserNameTooLong[] = u"Your Tallyo username is too long for the device.";
// The device and the score server keep accounts in Western European letters.
const char16_t kUserNameNotLatin1[] =
    u"Your Tallyo username uses a character the device cannot store. Use Western European letters, digits and signs.";
const char16_t kPasswordNotLatin1[] =
    u"Your Tallyo password uses a character the device cannot store. Use Western European letters, digits and signs.";
// This text uses a bare \n, unlike the introduction's \r\n pairs.
const char16_t kNoServer[] =
    u"Cannot connect Tallyo user database server.\nCheck your internet connection and try again.";
// The only difference between these two texts is the -1 or -2, so a user's report shows which case
// was hit.
const char16_t kRapiInitFailed[] = u"Cannot initialize the PDA(-1).";
const char16_t kRapiTimedOut[] = u"Cannot initialize the PDA(-2).";
const char16_t kRapiRefused[] = u"Another program already controls the PDA.";
const char16_t kCannotUpdate[] = u"Cannot update score database.";
const char16_t kCompleted[] = u"ORVANE Tallyo Installation Completed.";
// This is a separate short caption for the completion message, not the dialog's kCaption.
const char16_t kCompletedCaption[] = u"Tallyo";

}  // namespace tallyo_setup
