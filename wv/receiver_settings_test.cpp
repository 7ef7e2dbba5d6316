/*
 * Tables of cases drive the receiver's settings through each of their stages: parsing the text of
 * receiver.conf, rewriting short options, merging options over the file, choosing the model to
 * open and writing the settings back as text. The tests share no state; each case starts from a
 * fresh ReceiverSettings, so a value left by one row cannot satisfy the next. Only the test of
 * options over the file touches the disk, in a scratch directory of its own.
 */
#include "wv/receiver_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_machine.hpp"

namespace wv {
namespace {

// Flattens the settings into one string, so that a single comparison covers all four fields and a
// failure prints them readably. An absent value becomes "-": a model of 2 alone gives "model 2
// file - speed -", and " no rig" is added only when that flag is set.
std::string describe(const ReceiverSettings& s) {
  return "model " + (s.rig_model ? std::to_string(*s.rig_model) : "-") + " file " +
         s.rig_file.value_or("-") + " speed " +
         (s.serial_speed ? std::to_string(*s.serial_speed) : "-") + (s.no_rig ? " no rig" : "");
}

TEST(ReceiverConf, ReadsKeysValuesAndComments) {
  struct Case {
    const char* text;
    const char* settings;
  };
  // The rows also cover blanks around keys and values, a last line without a newline, and CR LF
  // line ends, where a kept CR would spoil the number.
  const Case cases[] = {
      {"", "model - file - speed -"},
      {"rig_model = 3073\nrig_file = /dev/ttyUSB0\nserial_speed = 9600\n",
       "model 3073 file /dev/ttyUSB0 speed 9600"},
      {"# my receiver\n\n  rig_model=2  \nrig_file =localhost:4532",
       "model 2 file localhost:4532 speed -"},
      {"rig_model = 1\r\nrig_model = 2\r\n", "model 2 file - speed -"},  // the last one counts
  };
  for (const Case& test : cases) {
    ReceiverSettings settings;
    std::string error;
    EXPECT_TRUE(parse_receiver_conf(test.text, settings, error)) << test.text << ": " << error;
    EXPECT_EQ(describe(settings), test.settings) << test.text;
  }
}

TEST(ReceiverConf, NamesTheLineOfAFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"rig_model = 2\nbaud = 9600", "line 2: unknown setting \"baud\""},
      {"rig_model 2", "line 1: no \"key = value\""},
      {"\n\nrig_model = two", "line 3: rig model \"two\" is no Hamlib model number"},
      {"rig_model = 0", "line 1: rig model \"0\" is no Hamlib model number"},
      {"serial_speed = 9600x", "line 1: serial speed \"9600x\" is no baud rate"},
      {"serial_speed = -1", "line 1: serial speed \"-1\" is no baud rate"},
      {"rig_file =", "line 1: the rig file is empty"},
  };
  for (const Case& test : cases) {
    ReceiverSettings settings;
    std::string error;
    EXPECT_FALSE(parse_receiver_conf(test.text, settings, error)) << test.text;
    EXPECT_EQ(error, test.error) << test.text;
  }
}

TEST(ReceiverOptions, ShortFormsBecomeLongOnes) {
  struct Case {
    std::vector<const char*> arguments;
    std::vector<std::string> long_form;
  };
  // A value may follow its short option as the next argument or be attached to it: "-m1" becomes
  // the two elements "--rig-model" and "1". What is no known short option, such as "-x" or "--",
  // passes through unchanged.
  const Case cases[] = {
      {{"-m", "2", "-r", "localhost:4532"}, {"--rig-model", "2", "--rig-file", "localhost:4532"}},
      {{"-m1", "-s9600"}, {"--rig-model", "1", "--serial-speed", "9600"}},
      {{"--rig-model=2", "--no-rig", "-x", "--"}, {"--rig-model=2", "--no-rig", "-x", "--"}},
      {{}, {}},
  };
  for (const Case& test : cases) EXPECT_EQ(long_receiver_options(test.arguments), test.long_form);
}

TEST(ReceiverOptions, WinOverTheFileAndNoRigLeavesItUnread) {
  testing_support::ScratchDirectory directory;
  std::filesystem::path conf = directory.path() / "receiver.conf";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(conf) << "rig_model = 3073\nrig_file = /dev/ttyUSB0\nserial_speed = 4800\n";
  ReceiverSettings settings;
  std::string error;
  // The option replaces just the speed, 4800 by 9600; model and device still come from the file.
  ASSERT_TRUE(read_receiver_settings(conf, {{"--serial-speed", "9600"}}, settings, error)) << error;
  EXPECT_EQ(describe(settings), "model 3073 file /dev/ttyUSB0 speed 9600");

  ReceiverSettings wrong;
  // A fault in an option is reported without a path or line number, unlike one in the file further
  // down.
  EXPECT_FALSE(read_receiver_settings(conf, {{"--rig-model", "x"}}, wrong, error));
  EXPECT_EQ(error, "rig model \"x\" is no Hamlib model number");

  // Opening the stream again truncates the file, so this faulty line is all it holds for the next
  // two reads.
  std::ofstream(conf) << "rig_model = nine\n";
  ReceiverSettings faulty_file;
  EXPECT_FALSE(read_receiver_settings(conf, {}, faulty_file, error));
  EXPECT_EQ(error, conf.string() + ": line 1: rig model \"nine\" is no Hamlib model number");
  ReceiverSettings no_rig;
  // The file is still the faulty one that has just been refused, so success here shows that it was
  // not parsed.
  EXPECT_TRUE(read_receiver_settings(conf, {{"--no-rig", ""}}, no_rig, error)) << error;
  EXPECT_EQ(model_to_open(no_rig), std::nullopt);

  ReceiverSettings missing_file;
  // A missing file is no fault: the read succeeds and leaves the settings unset.
  EXPECT_TRUE(read_receiver_settings(directory.path() / "none.conf", {}, missing_file, error));
  EXPECT_EQ(describe(missing_file), "model - file - speed -");
}

TEST(ReceiverConf, LivesInTheConfigurationDirectory) {
  EXPECT_EQ(receiver_conf_path("/x/config", "/x/listener"),
            "/x/config/shortwave-suite/receiver.conf");
  EXPECT_EQ(receiver_conf_path(nullptr, "/x/listener"),
            "/x/listener/.config/shortwave-suite/receiver.conf");
  // A relative or empty XDG_CONFIG_HOME is ignored.
  EXPECT_EQ(receiver_conf_path("config", "/x/listener"),
            "/x/listener/.config/shortwave-suite/receiver.conf");
  EXPECT_EQ(receiver_conf_path("", "/x/listener"),
            "/x/listener/.config/shortwave-suite/receiver.conf");
  EXPECT_EQ(receiver_conf_path(nullptr, nullptr), "");
}

TEST(ReceiverSettings, NameTheModelToOpen) {
  struct Case {
    ReceiverSettings settings;
    std::optional<int> model;
  };
  // The fields stand in the order model, file, speed, no_rig. Without a model, "localhost:4532"
  // selects the network model, while a device path alone selects nothing; no_rig overrides even a
  // complete setting.
  const Case cases[] = {
      {{}, std::nullopt},
      {{3073, "/dev/ttyUSB0", 9600, false}, 3073},
      {{1, std::nullopt, std::nullopt, false}, 1},
      {{std::nullopt, "localhost:4532", std::nullopt, false}, network_rig_model},
      {{std::nullopt, "/dev/ttyUSB0", std::nullopt, false}, std::nullopt},
      {{3073, "/dev/ttyUSB0", 9600, true}, std::nullopt},
  };
  for (const Case& test : cases)
    EXPECT_EQ(model_to_open(test.settings), test.model) << describe(test.settings);
}

TEST(ReceiverSettingsText, ComesBackAsTheSameLink) {
  const ReceiverSettings cases[] = {
      {3073, "/dev/ttyUSB0", 9600, false},
      {1, std::nullopt, std::nullopt, false},
      {std::nullopt, "localhost:4532", std::nullopt, false},
  };
  for (const ReceiverSettings& settings : cases) {
    ReceiverSettings back;
    std::string error;
    ASSERT_TRUE(parse_receiver_conf(receiver_settings_text(settings), back, error)) << error;
    // The model to open is compared, not rig_model itself: the third case has no rig_model, and
    // the text may either leave it out or name the network model.
    EXPECT_EQ(model_to_open(back), model_to_open(settings)) << describe(settings);
    EXPECT_EQ(back.rig_file, settings.rig_file) << describe(settings);
    EXPECT_EQ(back.serial_speed, settings.serial_speed) << describe(settings);
  }
  // No link, also with --no-rig over a file that names one: an empty text.
  EXPECT_EQ(receiver_settings_text({}), "");
  EXPECT_EQ(receiver_settings_text({3073, "/dev/ttyUSB0", 9600, true}), "");
}

}  // namespace
}  // namespace wv
