/*
 * Evaluates an arithmetic expression while reading it once from left to right, without building a
 * tree. The parser keeps the unread text and cuts each sign or word off its front. Precedence
 * comes from the calls: a sum asks for products, a product asks for factors, and a factor in
 * parentheses starts again with a sum. Every fault leaves as an exception, so a method that
 * returns has read a complete value.
 */
#include "Expression.h"

#include <QtMath>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace packer {
namespace {

class Parser {
public:
    Parser(const QString& text, const Parameters& parameters) : text_(text), parameters_(parameters) {}

    double whole() {
        const double value = sum();
        if (!rest().isEmpty())
            fail("unexpected \"" + rest() + '"');
        // Division by zero is not checked where it happens; an infinity or NaN that reaches the
        // result is stopped here.
        if (!std::isfinite(value))
            fail("no finite result");
        return value;
    }

private:
    double sum() {
        // The loop makes equal signs group from the left: "8-3-2" is 3, not 7.
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else
                return value;
        }
    }

    double factor() {
        // A leading minus binds tighter than * and /, and may be repeated.
        if (take('-'))
            return -factor();
        if (take('(')) {
            const double value = sum();
            close();
            return value;
        }
        const QString word = takeWord();
        // A word is a function only if a parenthesis follows, so a parameter may share a
        // function's name.
        if (take('('))
            return call(word);
        if (word.front().isLetter() && !parameters_.contains(word))
            fail("unknown parameter \"" + word + '"');
        bool isNumber = false;
        // A parameter's value must itself be a plain number: "-3" will do, "1+2" will not.
        const double value = parameters_.value(word, word).toDouble(&isNumber);
        if (!isNumber)
            fail('"' + word + "\" is not a number");
        return value;
    }

    double call(const QString& function) {
        std::vector<double> arguments;
        // At least one argument is read, so min and max never see an empty list; "min()" fails
        // with a missing value.
        do
            arguments.push_back(sum());
        while (take(','));
        close();

        if (function == "min")
            return std::ranges::min(arguments);
        if (function == "max")
            return std::ranges::max(arguments);
        if (function == "sin" && arguments.size() == 1)
            return std::sin(qDegreesToRadians(arguments[0]));
        if (function == "cos" && arguments.size() == 1)
            return std::cos(qDegreesToRadians(arguments[0]));
        fail("unknown function \"" + function + '"');
    }

    QString takeWord() {
        text_ = text_.trimmed();
        // A sign ends the word, so "1e3" is a number but "1e-3" is cut at "1e" and refused.
        const auto end = std::find_if(text_.cbegin(), text_.cend(),
                                      [](QChar c) { return !c.isLetterOrNumber() && c != '_' && c != '.'; });
        const QString word = text_.left(end - text_.cbegin());
        if (word.isEmpty())
            fail("a value is missing");
        text_.remove(0, word.size());
        return word;
    }

    bool take(QChar sign) {
        if (!rest().startsWith(sign))
            return false;
        text_ = rest().mid(1);
        return true;
    }

    void close() {
        if (!take(')'))
            fail("\")\" is missing");
    }

    QString rest() const { return text_.trimmed(); }

    // Being marked as never returning lets call() end with it and still need no return value.
    [[noreturn]] static void fail(const QString& fault) { throw std::invalid_argument(fault.toStdString()); }

    QString text_; // What is still to be read.
    // Not a copy: the map must outlive the parser, which evaluate() ensures by using it within one
    // statement.
    const Parameters& parameters_;
};

} // namespace

double evaluate(const QString& expression, const Parameters& parameters) {
    return Parser(expression, parameters).whole();
}

} // namespace packer
