# Stage 4: a lightning creature drops in, chatters about its power without listening to a word and
# names itself Nero, the lightning pet, who joins when the scene ends (stages.story). Lines:
# data/texts/story_4.tsv.
scene 4 pet_magic

step 1
	arrive pet_2_magic_show_right
	say left player 1 pause

step 2 say right ? 2 pause
step 3 say left player 1
step 4 say right ? 2
step 5 say left player 1
step 6 say right ? 2
step 7 say right ? 3
step 8 say left player 2
step 9 say right nero 3
