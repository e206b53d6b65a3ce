# Stage 90: Robin, back from defending the kingdom, runs in: they won with the help of many wolf warriors,
# whom the hero takes for Aron's people, and the kingdom is safe for a while. Robin joins the party when the
# scene ends (stages.story). Lines: data/texts/story_90.tsv.
# The hero speaks from the centred bubble in white, Duncan from its usual place in cyan.
scene 90 friend_1

step 1
	arrive npc_friend_1_show_right
	say left player 1 pause center

step 2 say right robin 3 pause
step 3 say left duncan 2 show cyan
step 4 say right robin 2 show
step 5 say left player 3 show center white
step 6 say left duncan 2 show cyan
step 7 say right robin 2 show
step 8 say right robin 2 show
step 9 say left player 3 show center white
