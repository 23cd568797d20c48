// The settings kept between runs: what a change writes at once, what the next start takes back,
// --defaults, a damaged or unreadable file, a delay outside what Configure Game accepts, and the
// window and the dialog starting as kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "tests/support/language_scope.h"
#include "tests/ui/wired_window.h"
#include "ui/config_game_dialog.h"
#include "ui/kept_settings.h"
#include "ui/keyboard_play.h"
#include "ui/wire_parts.h"

namespace vistra {
namespace {

using namespace vistra::testing;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every value changed from the defaults.
KeptValues Changed() {
  KeptValues v;
  v.hints = true;
  v.keyboard = true;
  v.animation = false;
  v.strongOpponents = true;
  v.pacing = PacingSettings{true, 800, false};
  v.language = Language::English;
  return v;
}

class KeptSettingsTest : public ::testing::Test {
 protected:
  QString Path() const { return dir.filePath("vistra/vistra.conf"); }
  QTemporaryDir dir;
};

TEST_F(KeptSettingsTest, AFirstStartHasTheDefaultsAndSaysNothing) {
  const KeptSettings kept(Path(), false);
  EXPECT_EQ(kept.AtStart(), KeptValues{});
  EXPECT_TRUE(kept.StartNotice().isEmpty());
  const KeptValues defaults;
  EXPECT_FALSE(defaults.hints);
  EXPECT_FALSE(defaults.keyboard);
  EXPECT_TRUE(defaults.animation);
  EXPECT_FALSE(defaults.strongOpponents);
  EXPECT_EQ(defaults.pacing, (PacingSettings{false, 2000, true}));
  EXPECT_EQ(defaults.language, Language::Russian);
}

// Each change is on the disk before the next line runs: a kill right after it loses nothing.
TEST_F(KeptSettingsTest, EveryChangeIsOnTheDiskAtOnceAndComesBackAtTheNextStart) {
  const KeptValues want = Changed();
  {
    KeptSettings kept(Path(), false);
    kept.SetHints(want.hints);
    EXPECT_EQ(QSettings(Path(), QSettings::IniFormat).value("Option/Hints").toString(), "true");
    kept.SetKeyboard(want.keyboard);
    kept.SetAnimation(want.animation);
    kept.SetStrongOpponents(want.strongOpponents);
    kept.SetPacing(want.pacing);
    kept.SetLanguage(want.language);
    EXPECT_EQ(QSettings(Path(), QSettings::IniFormat).value("Option/Language").toString(), "en");
    const KeptSettings meanwhile(Path(), false);
    EXPECT_EQ(meanwhile.AtStart(), want);
  }
  const KeptSettings next(Path(), false);
  EXPECT_EQ(next.AtStart(), want);
  EXPECT_TRUE(next.StartNotice().isEmpty());
}

TEST_F(KeptSettingsTest, DefaultsForgetsWhatWasKept) {
  {
    KeptSettings kept(Path(), false);
    kept.SetPacing(Changed().pacing);
    kept.SetHints(true);
  }
  const KeptSettings fresh(Path(), true);
  EXPECT_EQ(fresh.AtStart(), KeptValues{});
  EXPECT_TRUE(fresh.StartNotice().isEmpty());
  const KeptSettings after(Path(), false);
  EXPECT_EQ(after.AtStart(), KeptValues{});
}

struct DamagedCase {
  const char* name;
  QByteArray bytes;  // empty: a folder stands where the file should be
};

class DamagedFile : public KeptSettingsTest, public ::testing::WithParamInterface<DamagedCase> {};

// Told once, the defaults taken, the old file kept aside; the next change writes a sound file
// and the start after it is silent.
TEST_P(DamagedFile, IsToldOnceMovedAsideAndTheDefaultsAreUsed) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("vistra")));
  if (GetParam().bytes.isEmpty()) {
    ASSERT_TRUE(QDir().mkpath(Path()));
  } else {
    WriteFile(Path(), GetParam().bytes);
  }
  {
    KeptSettings kept(Path(), false);
    EXPECT_EQ(kept.AtStart(), KeptValues{});
    EXPECT_TRUE(kept.StartNotice().contains(QDir::toNativeSeparators(Path())))
        << kept.StartNotice().toStdString();
    EXPECT_TRUE(kept.StartNotice().contains(".damaged")) << kept.StartNotice().toStdString();
    int failures = 0;
    kept.onWriteFailed = [&failures](const QString&) { ++failures; };
    kept.SetHints(true);
    EXPECT_EQ(failures, 0);
  }
  if (!GetParam().bytes.isEmpty()) {
    EXPECT_EQ(ReadFile(Path() + ".damaged"), GetParam().bytes);
  } else {
    EXPECT_TRUE(QFileInfo(Path() + ".damaged").isDir());
  }
  const KeptSettings next(Path(), false);
  EXPECT_TRUE(next.StartNotice().isEmpty());
  EXPECT_TRUE(next.AtStart().hints);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(DamagedCase{"Garbage", QByteArray("\x00\x01\x02\xff\xfe garbage\n=\n", 17)},
                      DamagedCase{"UnclosedSection", "[Option\nHints=true\n"},
                      DamagedCase{"SwitchOfTheWrongForm", "[Option]\nHints=perhaps\n"},
                      DamagedCase{"DelayNoNumber", "[ConfigureGame]\nAutomat=true\nDelay=fast\n"},
                      DamagedCase{"UnreadableFolderInItsPlace", QByteArray()}),
    [](const auto& info) { return std::string(info.param.name); });

struct DelayCase {
  const char* text;
  int taken;
};

class KeptDelay : public KeptSettingsTest, public ::testing::WithParamInterface<DelayCase> {};

// Outside 500..5000 the delay is not taken, silently; everything else in the file is.
TEST_P(KeptDelay, IsTakenOnlyWithinWhatConfigureGameAccepts) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("vistra")));
  WriteFile(Path(), QByteArray("[ConfigureGame]\nAutomat=true\nManual=false\nDelay=") +
                        GetParam().text + "\n[Option]\nHints=true\n");
  const KeptSettings kept(Path(), false);
  EXPECT_TRUE(kept.StartNotice().isEmpty()) << kept.StartNotice().toStdString();
  EXPECT_EQ(kept.AtStart().pacing, (PacingSettings{true, GetParam().taken, false}));
  EXPECT_TRUE(kept.AtStart().hints);
}

INSTANTIATE_TEST_SUITE_P(Values, KeptDelay,
                         ::testing::Values(DelayCase{"500", 500}, DelayCase{"5000", 5000},
                                           DelayCase{"800", 800}, DelayCase{"499", 2000},
                                           DelayCase{"5001", 2000}, DelayCase{"0", 2000},
                                           DelayCase{"-600", 2000}, DelayCase{"999999999", 2000}));

struct LanguageCase {
  const char* text;
  Language taken;
};

class KeptLanguage : public KeptSettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

// A language this game does not speak (a later one's, say) is not taken, and nothing is said.
TEST_P(KeptLanguage, IsTakenWhenTheGameSpeaksIt) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("vistra")));
  WriteFile(Path(), QByteArray("[Option]\nHints=true\nLanguage=") + GetParam().text + "\n");
  const KeptSettings kept(Path(), false);
  EXPECT_TRUE(kept.StartNotice().isEmpty()) << kept.StartNotice().toStdString();
  EXPECT_EQ(kept.AtStart().language, GetParam().taken);
  EXPECT_TRUE(kept.AtStart().hints);
}

INSTANTIATE_TEST_SUITE_P(Codes, KeptLanguage,
                         ::testing::Values(LanguageCase{"en", Language::English},
                                           LanguageCase{"ru", Language::Russian},
                                           LanguageCase{"de", Language::Russian},
                                           LanguageCase{"EN", Language::Russian},
                                           LanguageCase{"", Language::Russian}));

// A language this game does not speak (a later version's, say) is not taken: the game's own.
TEST_F(KeptSettingsTest, ALanguageTheGameHasNotIsNotTaken) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("vistra")));
  WriteFile(Path(), "[Option]\nLanguage=fr\nHints=true\n");
  const KeptSettings kept(Path(), false);
  EXPECT_TRUE(kept.StartNotice().isEmpty());
  EXPECT_EQ(kept.AtStart().language, Language::Russian);
  EXPECT_TRUE(kept.AtStart().hints);
}

TEST_F(KeptSettingsTest, BothPacingBoxesOffIsNotTaken) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("vistra")));
  WriteFile(Path(), "[ConfigureGame]\nAutomat=false\nManual=false\nDelay=700\n");
  const KeptSettings kept(Path(), false);
  EXPECT_TRUE(kept.StartNotice().isEmpty());
  EXPECT_EQ(kept.AtStart().pacing, (PacingSettings{false, 700, true}));
}

// A delay the dialog holds unchecked, with automatic pacing off, leaves the last good one kept.
TEST_F(KeptSettingsTest, AnUncheckedDelayKeepsTheLastGoodOne) {
  {
    KeptSettings kept(Path(), false);
    kept.SetPacing(PacingSettings{true, 900, true});
    kept.SetPacing(PacingSettings{false, 0, true});
  }
  EXPECT_EQ(KeptSettings(Path(), false).AtStart().pacing, (PacingSettings{false, 900, true}));
}

TEST_F(KeptSettingsTest, AFailedWriteIsToldOnceARun) {
  // A plain file where the settings' folder should be: nothing can be written below it.
  WriteFile(dir.filePath("vistra"), "not a folder");
  KeptSettings kept(Path(), false);
  std::vector<QString> told;
  kept.onWriteFailed = [&told](const QString& text) { told.push_back(text); };
  kept.SetHints(true);
  kept.SetAnimation(false);
  kept.SetPacing(Changed().pacing);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(Path()))) << told[0].toStdString();
}

TEST(KeptSettingsFile, LivesInTheConfigurationFolderOfTheEnvironment) {
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
  EXPECT_EQ(KeptSettings::DefaultFile(), home.filePath("vistra/vistra.conf"));
  qputenv("XDG_CONFIG_HOME", before);
}

// ctest runs every test with a configuration folder of the build's own.
TEST(KeptSettingsFile, TestsNeverReadThePlayersFolder) {
  const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(home.isEmpty());
  EXPECT_NE(QDir(home).canonicalPath(), QDir(QDir::homePath() + "/.config").canonicalPath());
}

// The window and the dialog as start-up leaves them, and the player's changes written.
class KeptWindow : public KeptSettingsTest {
 protected:
  struct Run {
    explicit Run(const QString& path, bool defaults) : kept(path, defaults) {
      wired.form->AttachDialogs(&config, nullptr);
      KeepSettings(kept, *wired.form, config);
    }
    QAction* Item(const char* name) { return wired.form->findChild<QAction*>(name); }
    QLineEdit* Delay() { return config.findChild<QLineEdit*>("Delay"); }
    // The window and the dialog as a first start shows them.
    void ExpectFirstStart() {
      EXPECT_FALSE(Item("Hints")->isChecked());
      EXPECT_FALSE(wired.form->findChild<KeyboardPlay*>()->On());
      EXPECT_TRUE(Item("Animation")->isChecked());
      EXPECT_FALSE(Item("StrongOpponents")->isChecked());
      EXPECT_EQ(wired.form->Game().ways[kMaxSeats], ComputerWay::Standard);
      EXPECT_EQ(config.Pacing(), (PacingSettings{false, 2000, true}));
      EXPECT_EQ(Delay()->text(), "2000");
      EXPECT_TRUE(Delay()->isEnabled());
    }
    WiredWindow wired{1798105250};
    TConfigGame config;
    KeptSettings kept;
  };
};

TEST_F(KeptWindow, StartsAsThePlayerLeftItAndDefaultsStartsAsTheFirstTime) {
  {
    Run first(Path(), false);
    first.ExpectFirstStart();

    first.Item("Hints")->trigger();
    first.Item("Keyboard")->trigger();
    first.Item("Animation")->trigger();
    first.Item("StrongOpponents")->trigger();
    // The player ticks Automat, clears Manual, types 800 and closes the dialog.
    first.config.show();
    QTest::mouseClick(first.config.findChild<QCheckBox*>("Automat"), Qt::LeftButton);
    QTest::mouseClick(first.config.findChild<QCheckBox*>("Manual"), Qt::LeftButton);
    first.Delay()->setText("0800");
    first.config.close();
    EXPECT_TRUE(first.config.isHidden());
  }
  {
    Run second(Path(), false);
    EXPECT_TRUE(second.Item("Hints")->isChecked());
    EXPECT_TRUE(second.wired.form->findChild<KeyboardPlay*>()->On());
    EXPECT_FALSE(second.Item("Animation")->isChecked());
    // Kept on, the computer seats play the strong way from the first step.
    EXPECT_TRUE(second.Item("StrongOpponents")->isChecked());
    for (int s = 2; s <= kMaxSeats; ++s) {
      EXPECT_EQ(second.wired.form->Game().ways[static_cast<std::size_t>(s)], ComputerWay::Strong);
    }
    EXPECT_EQ(second.config.Pacing(), (PacingSettings{true, 800, false}));
    EXPECT_EQ(second.Delay()->text(), "800");
  }
  Run(Path(), true).ExpectFirstStart();
}

// The language chosen in the menu is kept for the next start; the start puts it in place before
// any window is built (main.cpp), so here only the writing is seen.
TEST_F(KeptWindow, TheLanguageChosenInTheMenuIsKept) {
  const LanguageScope russian(Language::Russian);
  {
    Run run(Path(), false);
    run.Item("LanguageEnglish")->trigger();
    EXPECT_EQ(CurrentLanguage(), Language::English);
  }
  EXPECT_EQ(KeptSettings(Path(), false).AtStart().language, Language::English);
  {
    Run run(Path(), false);
    run.Item("LanguageRussian")->trigger();
  }
  EXPECT_EQ(KeptSettings(Path(), false).AtStart().language, Language::Russian);
  // Chosen by the program (as --language does), it is not written.
  {
    Run run(Path(), false);
    LanguageScope::Choose(Language::English);
  }
  EXPECT_EQ(KeptSettings(Path(), false).AtStart().language, Language::Russian);
}

// Keyboard play switched on by the program (the command line, a screen reader) is not the
// player's choice and is not kept.
TEST_F(KeptWindow, OnlyThePlayersOwnChangesAreWritten) {
  {
    Run run(Path(), false);
    run.wired.form->findChild<KeyboardPlay*>()->SetOn(true);
  }
  EXPECT_FALSE(KeptSettings(Path(), false).AtStart().keyboard);
}

}  // namespace
}  // namespace vistra
