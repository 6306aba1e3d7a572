/*
 * Checks the rules for a nickname: its size, the characters it may hold and the words it may not.
 * The two checks answer in opposite senses: CheckNickSize is true for a name that fits,
 * CheckContainsNickNameIllegalChar for one to be refused, be it for a character or a banned word.
 * An empty name is refused by its size alone.
 */
#include "game/nickname/NicknameRules.h"

#include <set>

#include "WorldTest.h"

namespace game {
namespace {

class NicknameRulesTest : public WorldTest {
protected:
    NicknameRules rules;
};

TEST_F(NicknameRulesTest, SizeCountsBytes) {
    // The size must lie between 4 and 20 bytes. A Hangul syllable takes three in UTF-8, so one is
    // too short, six make 18 and leave room for two letters, and seven make 21.
    for (const char* name : {"abcd", "abcdefghijklmnopqrst", "가나", "가나다라마바", "가나다라마바ab"})
        EXPECT_TRUE(rules.CheckNickSize(name)) << name;
    for (const char* name : {"", "abc", "abcdefghijklmnopqrstu", "가", "가나다라마바사", "가나다라마바abc"})
        EXPECT_FALSE(rules.CheckNickSize(name)) << name;
}

TEST_F(NicknameRulesTest, OnlyLettersDigitsAndSyllablesAreAllowed) {
    for (const char* name : {"", "azAZ09", "가힣"}) EXPECT_FALSE(rules.CheckContainsNickNameIllegalChar(name)) << name;
    // U+ABFF and U+D7A4 lie just outside the block of syllables, whose first and last, 가 and 힣,
    // pass above.
    for (const char* odd : {" ", "_", "\n", "é", "Ａ", "ㄱ", "\u1100", "王", "😀", "\uABFF", "\uD7A4",
                            // A stray byte, half a syllable, an overlong "a" and a surrogate.
                            "\xff", "\xea\xb0", "\xc1\xa1", "\xed\xa0\x80"})
        EXPECT_TRUE(rules.CheckContainsNickNameIllegalChar(std::string("Anna") + odd)) << odd;
}

TEST_F(NicknameRulesTest, ABannedWordIsFoundAnywhereAndInItsOwnCaseOnly) {
    const std::vector<std::string>& banned = rules.Banned();
    ASSERT_EQ(banned.size(), 3645u);
    // One word stands in the list twice, so the two counts differ by one.
    EXPECT_EQ(std::set(banned.begin(), banned.end()).size(), 3644u);
    for (const char* name : {"shit", "Shitty", "BigSHIT", "ash1tb", "나는병신", "시이발", "가씹다"})
        EXPECT_TRUE(rules.CheckContainsNickNameIllegalChar(name)) << name;
    EXPECT_FALSE(rules.CheckContainsNickNameIllegalChar("sHiT"));
}

TEST_F(NicknameRulesTest, CommonNamesPass) {
    // The literals join without a break, so each line but the last needs its closing space, or two
    // names would be tested as one.
    std::istringstream english(
        "James Mary John Patricia Robert Jennifer Michael Linda William Elizabeth David Barbara Richard Susan Joseph "
        "Jessica Thomas Sarah Charles Karen Daniel Nancy Matthew Lisa Anthony Emily Olivia Emma Noah Liam Sophia "
        "Cassandra Douglas Hancock Dickens Nigel Connor Penelope Titus Commander Alex1990 Sam2018");
    for (std::string name; english >> name;) EXPECT_FALSE(rules.CheckContainsNickNameIllegalChar(name)) << name;

    std::istringstream korean(
        "민준 서준 도윤 예준 시우 하준 지호 주원 지후 준우 서연 서윤 지우 서현 하은 하윤 민서 지유 윤서 채원 지민 지훈 "
        "지영 지은 지현 지혜 수진 수빈 영희 철수 영수 영자 순자 정숙 미경 은정 현우 성민 성훈 동현 보라 보람 보영 병철 "
        "세연 세희 소연 상현 상훈 창민 창현 재원 유진 은지 예은 다은 나연 승현 태양 시현 시연 자연 진아 진희");
    for (std::string given; korean >> given;) {
        // A banned word could arise where the family name meets the given one, so they are tried
        // in all pairs.
        for (const char* family : {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오",
                                   "서", "신", "권", "황", "안", "송", "전", "홍", "고", "문", "성", "변"})
            EXPECT_FALSE(rules.CheckContainsNickNameIllegalChar(family + given)) << family << given;
    }
}

}  // namespace
}  // namespace game
