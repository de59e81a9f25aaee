# The product that the twelve programs make together, as a desktop, a package manager and
# Windows name it, its version, and each program as a menu shows it.  Included by the top
# CMakeLists.txt before project(), which takes the version from here.

# The name of the set: the Debian package and the documentation folder use the lower-case
# one, the Windows install folder and Start-menu folder the display name.
set(EXERCISES_PRODUCT_ID exercises)
set(EXERCISES_PRODUCT_NAME "Exercises")
set(EXERCISES_PRODUCT_NAME_RU "Упражнения")
set(EXERCISES_PRODUCT_SUMMARY "Twelve small exercise programs on arrays, records and formulas")
set(EXERCISES_PRODUCT_SUMMARY_RU "Двенадцать небольших учебных программ: массивы, записи, формулы")
set(EXERCISES_VENDOR "The Exercises developers")
set(EXERCISES_CONTACT "The Exercises developers <exercises@example.org>")
# The reverse-DNS name of the icon and the prefix of the desktop entries'
# (local.exercises.<program>.desktop) and of the AppStream component's.  The project has no
# domain of its own; "local" is a name that no one else's domain can take.
set(EXERCISES_APP_ID local.exercises)
set(EXERCISES_COMPONENT_ID ${EXERCISES_APP_ID}.Exercises)
# Windows Installer: one upgrade code for every version, so that a newer one replaces an
# older one.  Never change it.
set(EXERCISES_UPGRADE_CODE C035900D-2BCC-4F64-9B3D-92B04D5453E0)

# The version and the release date are those of the newest entry of changelog, read as
# Debian's tools read it: a new version is a new entry there, and nothing else changes.
#     EXERCISES_VERSION          MAJOR.MINOR.PATCH, the project's version
#     EXERCISES_RELEASE_DATE     YYYY-MM-DD, for the AppStream metadata
#     EXERCISES_COPYRIGHT_YEARS  the year of the oldest entry, through that of the newest
#                                ("2026", "2026-2028"), for the copyright notices
function(exercises_read_changelog changelog)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    # An entry begins with "<package> (<version>) <distribution>; urgency=<urgency>" and ends
    # with " -- <maintainer>  <day-of-week>, <day> <month> <year> <hh:mm:ss> <zone>".
    file(STRINGS ${changelog} headings REGEX "^[^ ]")
    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET headings 0 newest)
    if(NOT newest MATCHES "^${EXERCISES_PRODUCT_ID} \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
        message(FATAL_ERROR "${changelog}: the newest entry is not of ${EXERCISES_PRODUCT_ID} "
                            "at a version MAJOR.MINOR.PATCH: ${newest}")
    endif()
    set(EXERCISES_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)

    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(JOIN months "|" month_names)
    set(date "  [A-Z][a-z][a-z], ([0-9]?[0-9]) (${month_names}) ([0-9][0-9][0-9][0-9]) ")
    list(GET trailers -1 oldest)
    if(NOT oldest MATCHES "${date}")
        message(FATAL_ERROR "${changelog}: no date in the oldest entry's last line: ${oldest}")
    endif()
    set(first_year ${CMAKE_MATCH_3})
    list(GET trailers 0 newest)
    if(NOT newest MATCHES "${date}")
        message(FATAL_ERROR "${changelog}: no date in the newest entry's last line: ${newest}")
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([1-9])$" "0\\1" month ${month})
    string(REGEX REPLACE "^([1-9])$" "0\\1" day ${day})
    set(EXERCISES_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
    if(year STREQUAL first_year)
        set(EXERCISES_COPYRIGHT_YEARS ${year} PARENT_SCOPE)
    else()
        set(EXERCISES_COPYRIGHT_YEARS ${first_year}-${year} PARENT_SCOPE)
    endif()
endfunction()
exercises_read_changelog(${CMAKE_CURRENT_LIST_DIR}/changelog)

# exercises_describe(ID NAME english russian SUMMARY english russian
#                    KEYWORDS english russian CATEGORIES category...)
# Keywords are separated by commas.
# Sets EXERCISES_<ID>_<FIELD>[_RU] for the menus, the manual pages and the version resources.
function(exercises_describe id)
    cmake_parse_arguments(D "" "" "NAME;SUMMARY;KEYWORDS;CATEGORIES" ${ARGN})
    foreach(field NAME SUMMARY KEYWORDS)
        list(LENGTH D_${field} count)
        if(NOT count EQUAL 2)
            message(FATAL_ERROR "${id}: ${field} needs an English and a Russian text")
        endif()
        list(GET D_${field} 0 english)
        list(GET D_${field} 1 russian)
        set(EXERCISES_${id}_${field} "${english}" PARENT_SCOPE)
        set(EXERCISES_${id}_${field}_RU "${russian}" PARENT_SCOPE)
    endforeach()
    list(JOIN D_CATEGORIES ";" categories)
    set(EXERCISES_${id}_CATEGORIES "${categories};" PARENT_SCOPE)
endfunction()

exercises_describe(flatmatrix
    NAME "Matrix to Vector" "Матрица в вектор"
    SUMMARY "Store an integer matrix, flatten it into a vector and find its extremes"
            "Целочисленная матрица, её развёртка в вектор и экстремумы вектора"
    KEYWORDS "matrix,vector,array,minimum,maximum"
             "матрица,вектор,массив,минимум,максимум"
    CATEGORIES Education Math)
exercises_describe(matrixpeak
    NAME "Matrix Maximum" "Максимум матрицы"
    SUMMARY "Find the largest element of a matrix and its row and column"
            "Наибольший элемент матрицы, его строка и столбец"
    KEYWORDS "matrix,maximum,largest" "матрица,максимум,наибольший"
    CATEGORIES Education Math)
exercises_describe(arraypeak
    NAME "Array Maximum" "Максимум массива"
    SUMMARY "Find the largest element of an array and its position"
            "Наибольший элемент массива и его номер"
    KEYWORDS "array,maximum,largest" "массив,максимум,наибольший"
    CATEGORIES Education Math)
exercises_describe(arraytools
    NAME "Dynamic Array" "Динамический массив"
    SUMMARY "List, sum, search, filter and sort a dynamic array of integers"
            "Вывод, сумма, поиск, отбор кратных и сортировка динамического массива"
    KEYWORDS "array,sum,sort,multiple" "массив,сумма,сортировка,кратные"
    CATEGORIES Education Math)
exercises_describe(gradebook
    NAME "Student Records" "Записи о студентах"
    SUMMARY "Three student records, their average marks and the students with a 5"
            "Три записи о студентах, их средние баллы и студенты с оценкой 5"
    KEYWORDS "student,record,mark,average" "студент,запись,оценка,средний балл"
    CATEGORIES Education)
exercises_describe(branchcalc
    NAME "Piecewise Function" "Кусочная функция"
    SUMMARY "Evaluate a piecewise function of one real argument"
            "Значение кусочно-заданной функции одного вещественного аргумента"
    KEYWORDS "function,formula,branch" "функция,формула,ветвление"
    CATEGORIES Education Math)
exercises_describe(gcdlcm
    NAME "GCD and LCM" "НОД и НОК"
    SUMMARY "Greatest common divisor and least common multiple of two numbers"
            "Наибольший общий делитель и наименьшее общее кратное двух чисел"
    KEYWORDS "divisor,multiple,gcd,lcm" "делитель,кратное,НОД,НОК"
    CATEGORIES Education Math)
exercises_describe(dayname
    NAME "Day of the Week" "День недели"
    SUMMARY "The number and the name of the weekday chosen"
            "Номер и название выбранного дня недели"
    KEYWORDS "weekday,day,week" "день,неделя"
    CATEGORIES Education)
exercises_describe(productform
    NAME "Two Forms" "Две формы"
    SUMMARY "A main form whose button ends the program, and a hidden second form"
            "Главная форма, кнопка которой завершает программу, и скрытая вторая форма"
    KEYWORDS "form,window" "форма,окно"
    CATEGORIES Education)
exercises_describe(harmtail
    NAME "Harmonic Series Tails" "Хвосты гармонического ряда"
    SUMMARY "Four tail sums of the harmonic series cut off at a typed tolerance"
            "Четыре хвостовые суммы гармонического ряда до заданной точности"
    KEYWORDS "harmonic,series,sum,recursion" "гармонический,ряд,сумма,рекурсия"
    CATEGORIES Education Math ConsoleOnly)
exercises_describe(nestroot
    NAME "Nested Square Root" "Вложенный квадратный корень"
    SUMMARY "The nested square root of a number, with a trace line per root"
            "Вложенный квадратный корень числа со строкой на каждый корень"
    KEYWORDS "square root,recursion" "квадратный корень,рекурсия"
    CATEGORIES Education Math ConsoleOnly)
exercises_describe(gcdconsole
    NAME "Recursive GCD" "НОД рекурсией"
    SUMMARY "The greatest common divisor of two integers by recursion on remainders"
            "Наибольший общий делитель двух целых чисел рекурсией по остаткам"
    KEYWORDS "divisor,gcd,recursion" "делитель,НОД,рекурсия"
    CATEGORIES Education Math ConsoleOnly)
