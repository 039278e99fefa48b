#!/usr/bin/env bash
# Brings the editor's translation sources editor/translations/editor_*.ts up to date
# with the texts of its sources and forms (editor/Src: .cpp, .h, .ui). New texts come
# in unfinished, every existing translation is kept, texts the editor no longer has
# are dropped (and listed). No source locations are stored, so moving code changes
# nothing in the files.
#
# lupdate sees only literal texts at a translate call. The editor also translates
# texts that reach the call as values; those are gathered here and handed to lupdate
# as well, so that they stay in the catalogue:
#  - literals given to the small wrappers listed in `wrappers` below, which pass
#    their argument to QCoreApplication::translate with a fixed context;
#  - literals picked by a condition inside a translate call (`a ? "x" : "y"`);
#  - literals returned by the functions of the files in `returned` (messages that
#    are kept as data and translated where they are shown);
#  - every entry of a context that no editor source translates in (texts of data
#    kept in these files by hand): such contexts are carried over untouched.
# The game texts of the catalogues (object views, groups, heroes, towns, ...) are
# generated with the sample data into game_*.ts and are not part of these files.
#
# Usage: tools/update-translations.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || "$root/tools/install-deps.sh"

sources="$root/editor/Src"
translations=("$root"/editor/translations/editor_*.ts)

# file (below editor/Src) : wrapper : argument number : context
wrappers=(
  "View/Standard/Form/Form_main/Form_main_gestures.cpp:untitled:1:"
  "View/Standard/Form/Form_main/Form_main_gestures.cpp:named:1:"
  "View/Standard/Form/Form_localization/Form_localization.cpp:tr_localization:1:Form_localization"
  "View/Standard/Form/Form_localization/Localization_edit.cpp:tr_main:1:Form_main"
  "View/Standard/Form/Form_localization/Localization_edit.cpp:object_label:2:Form_main"
  "View/Standard/Form/Form_localization/Localization_text_file.cpp:import_error:1:Form_localization"
)
# file (below editor/Src) : context
returned=(
  "View/Standard/Form/Form_object_tool/Placement_limits.cpp:"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints QT_TRANSLATE_NOOP lines for the texts above that lupdate cannot see.
# Arguments: kind (wrapper, returned or choice), file, then for a wrapper its name,
# argument number and context, for returned the context.
extract() {
  perl -e '
    use strict; use warnings;
    my ($kind, $file, @rule) = @ARGV;
    open(my $in, "<", $file) or die "$file: $!\n";
    my $code = do { local $/; <$in> };
    # Tokens: string literals (kept as written), names, single characters.
    my @tokens;
    while ($code =~ m{\G(?:(\s+)|(//[^\n]*)|(/\*.*?\*/)|("(?:[^"\\\n]|\\.)*")|(\x27(?:[^\x27\\\n]|\\.)*\x27)|([A-Za-z_]\w*)|(.))}gsc) {
      if (defined $4) { push @tokens, ["s", $4] }
      elsif (defined $6) { push @tokens, ["n", $6] }
      elsif (defined $7) { push @tokens, ["p", $7] }
      elsif (defined $5) { push @tokens, ["p", "char"] }
    }
    # The arguments of the call whose "(" is at $open, as lists of tokens.
    sub arguments {
      my ($open) = @_;
      my ($depth, @args, @current) = (0);
      for (my $i = $open + 1; $i < @tokens; ++$i) {
        my ($type, $text) = @{$tokens[$i]};
        if ($type eq "p" && $text =~ /^[(\[{]$/) { ++$depth }
        elsif ($type eq "p" && $text =~ /^[)\]}]$/) {
          if ($depth == 0) { push @args, [@current]; return @args }
          --$depth;
        } elsif ($type eq "p" && $text eq "," && $depth == 0) { push @args, [@current]; @current = (); next }
        push @current, $tokens[$i];
      }
      return @args;
    }
    # The texts of an argument: each run of adjacent literals is one text.
    sub texts {
      my ($argument) = @_;
      my (@found, $run);
      for my $token (@$argument) {
        if ($token->[0] eq "s") { $run = defined $run ? "$run $token->[1]" : $token->[1]; next }
        push @found, $run if defined $run;
        undef $run;
      }
      push @found, $run if defined $run;
      return @found;
    }
    sub literal_only { my ($a) = @_; return @$a && !grep { $_->[0] ne "s" } @$a }
    for (my $i = 0; $i + 1 < @tokens; ++$i) {
      my ($type, $text) = @{$tokens[$i]};
      next unless $type eq "n";
      if ($kind eq "wrapper" && $text eq $rule[0] && $tokens[$i + 1][1] eq "(") {
        my @args = arguments($i + 1);
        next if @args < $rule[1];
        print "QT_TRANSLATE_NOOP(\"$rule[2]\", $_)\n" for texts($args[$rule[1] - 1]);
      } elsif ($kind eq "choice" && $text eq "translate" && $tokens[$i + 1][1] eq "(") {
        my @args = arguments($i + 1);
        next unless @args >= 2 && literal_only($args[0]) && !literal_only($args[1]);
        my ($context) = texts($args[0]);
        print "QT_TRANSLATE_NOOP($context, $_)\n" for texts($args[1]);
      } elsif ($kind eq "returned" && $text eq "return" && $tokens[$i + 1][0] eq "s") {
        my $j = $i + 1;
        my @run;
        push @run, $tokens[$j++] while $j < @tokens && $tokens[$j][0] eq "s";
        next unless $j < @tokens && $tokens[$j][1] eq ";";
        print "QT_TRANSLATE_NOOP(\"$rule[0]\", ", join(" ", map { $_->[1] } @run), ")\n";
      }
    }
  ' "$@"
}

# Prints "context<TAB>source" of every message of the given translation files, the
# texts escaped as C++ literals, with "n" or "-" for numerus.
entries() {
  perl -e '
    use strict; use warnings;
    my %entity = (lt => "<", gt => ">", amp => "&", quot => "\"", apos => "\x27");
    sub plain {
      my ($x) = @_;
      $x =~ s/&(#x[0-9a-fA-F]+|#\d+|\w+);/
        substr($1, 0, 2) eq "#x" ? chr(hex(substr($1, 2))) : substr($1, 0, 1) eq "#" ? chr(substr($1, 1)) : $entity{$1}/ge;
      return $x;
    }
    sub literal {
      my ($x) = @_;
      $x =~ s/([\\"])/\\$1/g;
      $x =~ s/\n/\\n/g; $x =~ s/\r/\\r/g; $x =~ s/\t/\\t/g;
      return "\"$x\"";
    }
    for my $file (@ARGV) {
      open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!\n";
      my $xml = do { local $/; <$in> };
      while ($xml =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}gs) {
        my ($context, $body) = (plain($1), $2);
        while ($body =~ m{<message([^>]*)>(.*?)</message>}gs) {
          my ($attributes, $message) = ($1, $2);
          next unless $message =~ m{<source>(.*?)</source>}s;
          my $source = plain($1);
          my $type = $message =~ m{<translation[^>]*type="(obsolete|vanished)"} ? "old" : "live";
          binmode(STDOUT, ":encoding(UTF-8)");
          print join("\t", literal($context), literal($source),
                     $attributes =~ /numerus="yes"/ ? "n" : "-", $type), "\n";
        }
      }
    }
  ' "$@"
}

# The texts that reach translate calls as values.
extras="$work/values.cpp"
{
  for rule in "${wrappers[@]}"; do
    IFS=: read -r file name argument context <<< "$rule"
    extract wrapper "$sources/$file" "$name" "$argument" "$context"
  done
  for rule in "${returned[@]}"; do
    IFS=: read -r file context <<< "$rule"
    extract returned "$sources/$file" "$context"
  done
  while IFS= read -r -d '' file; do
    extract choice "$file"
  done < <(find "$sources" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
} | sort -u > "$extras"

# The contexts the editor translates in: the entries of any other context are data
# kept by hand and are carried over.
"$lupdate" -silent -I "$root" -locations none "$sources" "$extras" -ts "$work/editor_xx.ts"
entries "$work/editor_xx.ts" | cut -f1 | sort -u > "$work/contexts"
entries "${translations[@]}" | while IFS=$'\t' read -r context source numerus state; do
  [ "$state" = live ] || continue
  grep -qxF -- "$context" "$work/contexts" && continue
  if [ "$numerus" = n ]; then
    echo "QT_TRANSLATE_N_NOOP($context, $source)"
  else
    echo "QT_TRANSLATE_NOOP($context, $source)"
  fi
done | sort -u > "$work/data.cpp"

for ts in "${translations[@]}"; do
  cp "$ts" "$work/before.ts"
  "$lupdate" -silent -I "$root" -locations none -no-obsolete "$sources" "$extras" "$work/data.cpp" -ts "$ts"
  entries "$work/before.ts" | cut -f1,2 | sort -u > "$work/before"
  entries "$ts" | cut -f1,2 | sort -u > "$work/after"
  while IFS=$'\t' read -r context source; do
    echo "$(basename "$ts"): dropped $context $source"
  done < <(comm -23 "$work/before" "$work/after")
  total=$(grep -c '<message' "$ts" || true)
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  echo "$(basename "$ts"): $total entries, $unfinished unfinished"
done
