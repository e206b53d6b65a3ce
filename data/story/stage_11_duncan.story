# Stage 11: the hero takes an old man for a grandpa; he is Duncan, the commander of the kingdom's
# Guardians, who likes the hero's fighting and joins the party when the scene ends (stages.story); Nero
# likes his loud voice. Lines: data/texts/story_11.tsv.
scene 11 duncan

step 1
	arrive npc_friend_3_show_right
	say left player 1 pause

step 2 say right ? 2 pause
step 3 say right duncan 2 show
step 4 say left player 2 show
step 5 say right duncan 2 show
step 6 say right duncan 2 show
step 7 say right duncan 2 show

# Nero speaks in cyan; the hero's next line is white again.
step 8 say left nero 2 show cyan
step 9 say left player 2 show white
