/*
 * Throws the framework's exceptions and compares the text from what() with the exact expected
 * string. A table of throwing lambdas covers the constructors; a second test covers text added
 * later and the grouping into base classes. caughtAs turns the question whether a handler for a
 * base class sees an exception into a bool. The comparison is character by character, so a changed
 * wording, space or full stop in an exception class has to be changed here too.
 */
#include "sarn/streams/DAParameterIndex.h"
#include "sarn/streams/SarnException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Sarn;

namespace {

// True when raise throws an exception that a handler of Family catches.
template <typename Family>
bool caughtAs(const std::function<void()>& raise)
{
    // Handlers are tried in order, so Family must come first: SarnException ahead of it would also
    // take the exceptions of families derived from it, and the result would be false. An exception
    // that is neither is not swallowed but passes on to the test.
    try {
        raise();
    } catch (const Family&) {
        return true;
    } catch (const SarnException&) {
    }
    // Reached both when raise returns normally and when it throws a framework exception outside
    // Family, so false alone does not tell the two apart.
    return false;
}

} // namespace

TEST(SarnException, EveryClassBuildsItsOwnText)
{
    // The casts pick a constructor where a class takes an id of a certain width or a name. The
    // extreme ids pin down the sign: 4294967295u is printed unsigned, while 0xFFFFFFFF cast to int
    // is printed as -1. The last argument of BadDeviceAbstractionException selects the wording: 0
    // gives "Missing", 1001 gives "Incorrect" with the required and the actual number.
    const struct
    {
        std::function<void()> raise;
        const char* text;
    } cases[] = {
        {[] { throw OstValueTypeException(); }, "OstValue type missmatch"},
        {[] { throw UnknownTypeException(); }, "Unknown Ostrel type"},
        {[] { throw ConsoleException("SV not found"); }, "SV not found"},
        {[] { throw SecurityException("user cannot set sv"); }, "Security exception : user cannot set sv"},
        {[] { throw UserNotFoundException(); }, "User not found"},
        {[] { throw UserNotFoundException("guest"); }, "User not found : guest"},
        {[] { throw OstStreamReadException(); }, "Stream read error"},
        {[] { throw OstStreamReadException(-4); }, "Stream read error at offset -4"},
        {[] { throw OstStreamWriteException(); }, "Stream write error"},
        {[] { throw OstStreamVersionException(); }, "Incompatible stream version"},
        {[] { throw SocketException("reset"); }, "reset"},
        {[] { throw NoDAFactoryException(); }, "Device has no device abstraction factory"},
        {[] { throw DuplicateDAParameterException(4294967295u); },
         "Duplicate control found. Control ID = 4294967295"},
        {[] { throw BadObjectException(static_cast<int>(0xFFFFFFFFu)); }, "Object not found. Object id = -1"},
        {[] { throw BadObjectException("EQ"); }, "Object not found. Object id = EQ"},
        {[] { throw BadVDException(static_cast<unsigned char>(200)); }, "VD not found. VD id = 200"},
        {[] { throw BadVDException("Node"); }, "VD not found. VD name = Node"},
        {[] { throw BadProcessingObjectTypeException(static_cast<unsigned short>(65535)); },
         "Unknown processing object type = 65535"},
        {[] { throw BadProcessingObjectTypeException("Gain"); }, "Unknown processing object type = Gain"},
        {[] { throw ParentPoAlreadySetException(); }, "PO parent already set."},
        {[] { throw ParentPoNotSetException(); }, "PO parent not set."},
        {[] { throw ParentNodeNotSetException(); }, "VD parent node not set."},
        {[] { throw ParentDeviceNotSetException(); }, "Node parent device not set."},
        {[] { throw VenueTableContentException(); }, "Invalid Venue Table"},
        {[] { throw BadDAParameterException(12); }, "Control not found. Control ID = 12"},
        {[] { throw BadDAParameterTypeException(12); }, "Incorrect control type. Control ID = 12"},
        {[] { throw BadDAParameterIndexException(12, DAParameterIndex(3, 0)); },
         "Control index out of bounds. Control ID = 12Index = 3, 0"},
        {[] { throw BadAttributeException(static_cast<unsigned short>(8)); },
         "Attribute not found. Attrib id = 8"},
        {[] { throw BadAttributeException("Gain"); }, "Attribute not found. Attrib name = Gain"},
        {[] { throw BadAttributeTypeException(8); }, "Attribute type missmatch. Attrib id = 8"},
        {[] { throw DuplicateAttributeException(8); }, "Duplicate attribute found. Attrib id = 8"},
        {[] { throw BadSVException(static_cast<unsigned short>(65535)); }, "SV not found. SV id = 65535"},
        {[] { throw BadSVException("Gain"); }, "SV not found. SV name = Gain"},
        {[] { throw BadSVTypeException(static_cast<unsigned short>(3)); }, "SV type missmatch. SV id = 3"},
        {[] { throw BadSVTypeException("FloatSV"); }, "SV type missmatch. SV className = FloatSV"},
        {[] { throw DuplicateSVException(static_cast<unsigned short>(3)); }, "SV already exists. SV id = 3"},
        {[] { throw DuplicateSVException("Gain"); }, "SV already exists. SV name = Gain"},
        {[] { throw OwnerNotSetException(); }, "SV Owner not set"},
        {[] { throw BadDeviceAbstractionException(7, 1002, 0); }, "Missing device abstraction. Id = 7"},
        {[] { throw BadDeviceAbstractionException(7, 1002, 1001); },
         "Incorrect device abstraction. Id = 7. Required 1002. Actual 1001."},
        {[] { throw BadDeviceAbstractionTypeException("Mixer"); }, "Unknown device abstraction type = Mixer"},
        {[] { throw DuplicateDeviceAbstractionException(7); }, "Duplicate device abstraction. Id = 7"},
    };
    for (const auto& c : cases) {
        try {
            c.raise();
            // Runs when the lambda came back without throwing. ADD_FAILURE records the failure
            // without leaving the test, so the remaining rows are still checked.
            ADD_FAILURE() << "no exception for " << c.text;
        } catch (const SarnException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(SarnException, AddTextAppendsALineAndFamiliesCatchTheirMembers)
{
    SarnException e("SV not found. SV id = 3");
    e.addText("@ LINE : 12");
    // The newline between the two texts comes from addText; the caller passes the bare line.
    EXPECT_STREQ(e.what(), "SV not found. SV id = 3\n@ LINE : 12");

    EXPECT_TRUE(caughtAs<SVException>([] { throw BadSVException(static_cast<unsigned short>(1)); }));
    EXPECT_TRUE(caughtAs<SVException>([] { throw BadSVTypeException(static_cast<unsigned short>(1)); }));
    EXPECT_TRUE(caughtAs<SVException>([] { throw DuplicateSVException(static_cast<unsigned short>(1)); }));
    EXPECT_TRUE(caughtAs<SVException>([] { throw OwnerNotSetException(); }));
    // BadAttributeException carries an id as the SV classes do, yet belongs to another family, so
    // it ends in the SarnException handler.
    EXPECT_FALSE(caughtAs<SVException>([] { throw BadAttributeException(static_cast<unsigned short>(1)); }));

    EXPECT_TRUE(caughtAs<DAParameterException>([] { throw BadDAParameterIndexException(1, 0, 0); }));
    // Despite its name this class is outside DAParameterException, so a handler for that family
    // lets a duplicate control pass on.
    EXPECT_FALSE(caughtAs<DAParameterException>([] { throw DuplicateDAParameterException(1); }));
}
