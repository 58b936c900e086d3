# Adds a field to a copy of TCharacter and compiles the field table against it: the build must
# fail with the table's own message, which says where the field's row goes. With ORDER set, two
# fields swap places instead, which the table's order check must catch.
#
#   cmake -DSOURCE_DIR=<src> -DWORK_DIR=<folder> -DCXX=<compiler> [-DORDER=ON] -P added_field.cmake

file(READ ${SOURCE_DIR}/model/character.h record)
if(ORDER)
  string(REPLACE "  int Age = 0;\n  std::string Height;\n" "  std::string Height;\n  int Age = 0;\n" changed "${record}")
  set(expected "must name TCharacter's fields in the record's order")
else()
  string(REPLACE "  CodeList<CareerSkillSlots> CareerSkills{};\n" "  CodeList<CareerSkillSlots> CareerSkills{};\n  std::string Scar;\n"
         changed "${record}")
  set(expected "give every field of TCharacter its row in VisitRecordFields")
endif()
if(changed STREQUAL record)
  message(FATAL_ERROR "TCharacter no longer reads as this check expects; update the REPLACE above")
endif()
file(WRITE ${WORK_DIR}/model/character.h "${changed}")
file(WRITE ${WORK_DIR}/uses_table.cpp "#include \"model/record_table.h\"\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${WORK_DIR} -I${SOURCE_DIR} ${WORK_DIR}/uses_table.cpp
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "the field table compiled against a TCharacter it does not describe")
endif()
string(FIND "${errors}" "${expected}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the build failed, but not with the field table's message:\n${errors}")
endif()
