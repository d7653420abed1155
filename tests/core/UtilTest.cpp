/*
 * Checks folder operations, the file logger, id generation and the network time, with paths under
 * the test's data folder, a clock set by hand and a UDP server on the loopback address.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "core/TimeHelper.h"
#include "core/util/FileHelper.h"
#include "core/util/FileLogger.h"
#include "core/util/IdGenerater.h"
#include "support/GameTest.h"

namespace idle {
namespace {

class Utilities : public EngineTest {
 protected:
  std::string In(const std::string& path) { return Files().DataFolder() + "/" + path; }
};

TEST_F(Utilities, FoldersAreCopiedRenamedAndCleaned) {
  Files().Write(In("a.txt/inner/b.txt"), "b");
  Files().Write(In("a.txt/z.txt"), "z");
  // A folder cannot be copied into itself, and the check ignores case: A.txt/inner counts as
  // inside a.txt.
  EXPECT_THROW(FileHelper::CopyDirectory(In("a.txt"), In("A.txt/inner/copy")),
               std::invalid_argument);

  // The target's name merely starts with the source's, so comparing bare prefixes would wrongly
  // refuse it.
  FileHelper::CopyDirectory(In("a.txt"), In("a.txt2"));
  FileHelper::ReplaceExtensionName(In("a.txt2"), ".txt", ".csv");
  std::vector<std::string> files;
  FileHelper::GetAllFiles(files, In("a.txt2"));
  // Only the files' extensions change, not the .txt inside the folder's name. A folder's own files
  // are listed before those of its subfolders.
  EXPECT_THAT(files, testing::ElementsAre(In("a.txt2/z.csv"), In("a.txt2/inner/b.csv")));

  // The target already holds the same "z", and the call returns false despite the overwrite flag;
  // the next source differs and is copied.
  EXPECT_FALSE(FileHelper::CopyFile(In("a.txt/z.txt"), In("a.txt2/z.csv"), true));
  EXPECT_TRUE(FileHelper::CopyFile(In("a.txt/inner/b.txt"), In("a.txt2/z.csv"), true));
  EXPECT_EQ(Files().Read(In("a.txt2/z.csv")), "b");

  FileHelper::CleanDirectory(In("a.txt2"));
  EXPECT_TRUE(Files().Exists(In("a.txt2")));
  EXPECT_FALSE(Files().Exists(In("a.txt2/inner")));
}

TEST_F(Utilities, TheFileLoggerWritesEachLineAtOnce) {
  FileLogger logger(In("game.log"));
  logger.Info("one");
  logger.Fatal("{0}!", 2);
  EXPECT_EQ(Files().Read(In("game.log")), "one\n2!\n");
}

TEST_F(Utilities, IdsGrowEvenWhenASecondRunsOut) {
  Clock().SetUtcOffset(0);
  Clock().SetLocalTime({2020, 1, 1, 0, 0, 7});
  IdGenerater ids;
  EXPECT_EQ(IdStruct(ids.GenerateId()).ToString(), "process: 0, time: 7, value: 1");
  // Uses up values 2 to 65534 of second 7. The next id borrows second 8 and starts at value 0,
  // hence 8 << 34.
  for (int value = 2; value < 65535; ++value) ids.GenerateId();
  EXPECT_EQ(ids.GenerateId(), std::int64_t{8} << 34);
  ExpectError("id count per sec overflow: 7 8");

  // Second 7 plus 3 is 10, past the borrowed second, so ids follow the clock again.
  Clock().Move(3);
  EXPECT_EQ(ids.GenerateInstanceId(), std::int64_t{10} << 36);
  EXPECT_EQ(ids.GenerateUnitId(3), (std::int64_t{10} << 34) + (3 << 24));
  EXPECT_THROW(ids.GenerateUnitId(1025), std::out_of_range);
  EXPECT_EQ(InstanceIdStruct(InstanceIdStruct(5, 262143, 9).ToLong()).ToString(),
            "process: 262143, value: 9 time: 5");
}

TEST_F(Utilities, TheNetworkTimeIsTheRepliesTransmitStamp) {
  const int server = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(server, generic, size), 0);
  ASSERT_EQ(getsockname(server, generic, &size), 0);
  // Read before the thread starts, because recvfrom overwrites the address with the client's.
  const int port = ntohs(address.sin_port);

  std::thread service([&] {
    std::array<std::uint8_t, 48> packet{};
    recvfrom(server, packet.data(), packet.size(), 0, generic, &size);
    // The stamp is big-endian: bytes 40 to 43 hold seconds, so a 1 in byte 42 is 256; bytes 44 to
    // 47 hold the fraction, where 0x80 first is one half. That makes 256'500 ms.
    packet[42] = 1;
    packet[44] = 0x80;
    sendto(server, packet.data(), packet.size(), 0, generic, size);
  });
  EXPECT_EQ(TimeHelper::GetNetworkTime("127.0.0.1", port), 256'500);
  service.join();

  close(server);
  EXPECT_EQ(TimeHelper::GetNetworkTime("127.0.0.1", port), 0);
  EXPECT_TRUE(Logged().Has("获取网络时间失败: "));
}

}  // namespace
}  // namespace idle
